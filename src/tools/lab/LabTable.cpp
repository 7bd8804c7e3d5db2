/*
 * Turns one lab session's measurements into a CSV line and reads such a line back. labCsvColumns
 * sets the order of the cells: the header is joined from it, and the reader takes from it the
 * number of cells to expect and the names to file numbers under. labCsvRow writes its cells by
 * hand in that same order, so a column added, moved or dropped must change in both, and in the
 * reader's fixed positions (the first four cells and the last).
 */
#include "tools/lab/LabTable.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace content {
namespace {

std::string plainFixed(double v, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

std::string columnKey(const std::string& network, const char* format) { return network + "_" + format; }

std::vector<std::string> split(const std::string& line, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(line);
    while (std::getline(in, part, by)) parts.push_back(part);
    // getline yields no part after a closing separator, so it is added here: "a,b," gives three. A
    // row without refusals ends in a comma and would otherwise come up one cell short.
    if (!line.empty() && line.back() == by) parts.emplace_back();
    return parts;
}

// Accepts 0 to 2147483647 and leaves out alone on failure. Empty text is turned away first, since
// strtol would report it as 0 with nothing left over.
bool parseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > 2147483647L) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::vector<LabColumn> labCsvColumns() {
    std::vector<LabColumn> c = {
        {"player", "the player's number, from 0"},
        {"configuration", "the remote configuration's name"},
        {"session", "the player's session (a launch of the app), from 1"},
        {"phone", "the population entry the player's phone was drawn from"},
        {"complete", "1 when the bot won the session's levels in time, else 0"},
        {"seconds", "real seconds from the launch to the session's last services-log line"},
        {"levels_won", "levels completed (GameData Complete)"},
        {"ad_seconds", "seconds full-screen ads covered the app"},
        {"first_interstitial_seconds", "seconds into the session the first interstitial came on screen; empty: none"},
        {"popup_seconds", "seconds under the no-internet popup"},
        {"requests", "ad loads asked of MAX and AdMob"},
        {"requests_npa",
         "of them non-personalised: AdMob's with npa 1, MAX's after setHasUserConsent(false)"},
        {"refused", "ad requests the ads manager refused (its decision lines; 0 where it writes none)"},
    };
    // Network outside, format inside: labCsvRow walks its arrays in this nesting, so their indexes
    // must follow kLabNetworks and kLabFormats.
    for (const char* network : kLabNetworks)
        for (const char* format : kLabFormats)
            c.push_back({"impressions_" + columnKey(network, format),
                         std::string("paid impressions of ") + format + " ads served through " + network});
    for (const char* network : kLabNetworks)
        for (const char* format : kLabFormats)
            c.push_back({"revenue_" + columnKey(network, format),
                         std::string("USD paid for them (the profile's prices), 6 decimals")});
    c.push_back({"refused_reasons", "reason:count pairs joined by ';' (empty: none)"});
    return c;
}

std::string labCsvHeader() {
    std::string header;
    for (const LabColumn& c : labCsvColumns()) header += (header.empty() ? "" : ",") + c.name;
    return header;
}

std::string labCsvRow(const LabRowKey& key, const std::string& configuration, const std::string& phone, bool complete,
                      const LabSessionMetrics& m) {
    // Text is not quoted, so configuration and phone must hold no comma for the row to read back.
    // A negative first interstitial time means none and leaves its cell empty.
    std::string row = std::to_string(key.player) + "," + configuration + "," + std::to_string(key.session) + "," +
                      phone + "," + (complete ? "1" : "0") + "," + plainFixed(m.seconds, 3) + "," +
                      std::to_string(m.levelsWon) + "," + plainFixed(m.adSeconds, 3) + "," +
                      (m.firstInterstitialSeconds < 0 ? "" : plainFixed(m.firstInterstitialSeconds, 3)) + "," +
                      plainFixed(m.popupSeconds, 3) + "," + std::to_string(m.requests) + "," +
                      std::to_string(m.requestsNonPersonalised);
    int refused = 0;
    std::string reasons;
    // Reasons a with 2 and b with 3 give a total of 5 and the text a:2;b:3.
    for (const auto& [reason, count] : m.refused) {
        refused += count;
        reasons += (reasons.empty() ? "" : ";") + reason + ":" + std::to_string(count);
    }
    row += "," + std::to_string(refused);
    for (const auto& byFormat : m.impressions)
        for (int count : byFormat) row += "," + std::to_string(count);
    for (const auto& byFormat : m.revenue)
        for (double usd : byFormat) row += "," + plainFixed(usd, 6);
    return row + "," + reasons;
}

// Fills out only when the whole line parses. The header line is refused too, as "player" is no
// number.
bool parseLabCsvRow(const std::string& line, const std::vector<std::string>& configurations, LabRow& out) {
    const std::vector<LabColumn> columns = labCsvColumns();
    const std::vector<std::string> cells = split(line, ',');
    if (cells.size() != columns.size()) return false;
    LabRow row;
    if (!parseInt(cells[0], row.key.player) || !parseInt(cells[2], row.key.session)) return false;
    row.configuration = cells[1];
    row.key.configuration = -1;
    // The -1 stays when no name matches, which refuses the row; of two equal names the later index
    // wins.
    for (size_t i = 0; i < configurations.size(); ++i)
        if (configurations[i] == cells[1]) row.key.configuration = static_cast<int>(i);
    if (row.key.configuration < 0) return false;
    row.phone = cells[3];
    for (size_t i = 4; i + 1 < cells.size(); ++i) {
        // No entry is stored for an empty cell, so "no interstitial" stays distinct from one at 0
        // seconds.
        if (cells[i].empty()) continue;
        char* end = nullptr;
        const double v = std::strtod(cells[i].c_str(), &end);
        if (*end != '\0') return false;
        row.values[columns[i].name] = v;
    }
    for (const std::string& pair : split(cells.back(), ';')) {
        // The last colon divides the pair, so a reason may contain colons: a:b:3 is 3 of a:b.
        // Repeated reasons add up.
        const size_t colon = pair.rfind(':');
        int count = 0;
        if (colon == std::string::npos || !parseInt(pair.substr(colon + 1), count)) return false;
        row.refused[pair.substr(0, colon)] += count;
    }
    out = std::move(row);
    return true;
}

}  // namespace content
