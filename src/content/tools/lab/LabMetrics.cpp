/*
 * Reduces the services log to figures for each session, in one pass over the lines. A run's log is
 * cut at its launch lines, then each piece goes through a loop that routes a line by service, kind
 * and name: decisions feed the refusals, analytics lines the levels won and popup time, network
 * lines the loads, paid impressions and time under full-screen ads. An ad or popup that is up is
 * held as its start time until its closing line arrives, so the lines must come in time order.
 */
#include "content/tools/lab/LabMetrics.h"

#include <algorithm>

#include "content/tools/LogLine.h"
#include "platform/store/Json.h"

namespace content {
namespace {

// The result serves as a row or column number, so callers must test for -1 before they cast it to
// an unsigned index.
int indexOf(const auto& names, const std::string& name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

bool isFullScreen(const std::string& format) {
    return format == "Interstitial" || format == "Rewarded" || format == "AppOpen";
}

/// The line an ad's time on screen starts at: MAX's "displayed", AdMob's "impressionRecorded".
bool coverStarts(const std::string& kind, const std::string& name) {
    return kind == "event" && (name == "displayed" || name == "impressionRecorded");
}
bool coverEnds(const std::string& kind, const std::string& name) {
    return kind == "event" && (name == "hidden" || name == "fullScreenClosed");
}

/// USD of a revenue callback: MAX's "revenuePaid" (revenue), AdMob's "paid" (valueMicros); <0: none.
double paidRevenue(const pl::Json::Value& line, const std::string& name) {
    if (name == "revenuePaid" && line.contains("revenue") && line["revenue"].is_number())
        return line["revenue"].get<double>();
    // The value counts millionths: 12500 becomes 0.0125.
    if (name == "paid" && line.contains("valueMicros") && line["valueMicros"].is_number())
        return line["valueMicros"].get<double>() / 1e6;
    // Zero could not stand for none, because a paid callback worth 0 still counts as an
    // impression.
    return -1;
}

/// Whether a decision line let the request through; anything else it says counts as a refusal.
bool decisionAllowed(const pl::Json::Value& line) {
    // A boolean "allowed" settles it; the outcome's text is read only without one.
    if (line.contains("allowed") && line["allowed"].is_boolean()) return line["allowed"].get<bool>();
    const std::string outcome = lineText(line, "outcome");
    return outcome == "allowed" || outcome == "shown";
}

std::string decisionReason(const pl::Json::Value& line) {
    // The first key with text wins, so a line with both "why" and "outcome" is counted under
    // "why".
    for (const char* key : {"reason", "why", "outcome"})
        if (std::string text = lineText(line, key); !text.empty()) return text;
    return "unspecified";
}

/// Reasons are written as "reason:count;..." in one CSV cell: keep them free of the separators.
std::string cellSafe(std::string text) {
    // Replacement is one for one, so reasons that differ only in a separator share a count:
    // "cap;day" and "cap:day" both become "cap_day".
    for (char& c : text)
        if (c == ',' || c == ';' || c == ':' || c == '"' || c == '\n' || c == '\r') c = '_';
    return text;
}

// The params field is JSON kept as text inside the line, so it needs a parse of its own. A line
// that fails at any step gives empty text, which the caller matches with neither "Show" nor
// "Hide".
std::string popupChange(const pl::Json::Value& line) {
    if (lineText(line, "service") != "appmetrica" || lineText(line, "name") != "Extras") return {};
    pl::Json::Value params;
    if (!pl::Json::parse(lineText(line, "params"), params) || !params.is_object()) return {};
    const auto m = params.find("Monetization");
    if (m == params.end() || !m->is_object()) return {};
    return lineText(*m, "InternetPopup");
}

}  // namespace

std::vector<std::vector<pl::Json::Value>> splitLaunches(const std::vector<pl::Json::Value>& log) {
    // Starting with one element keeps back() valid for lines before the first launch. When the log
    // opens with a launch line, element 0 stays empty.
    std::vector<std::vector<pl::Json::Value>> launches(1);
    for (const pl::Json::Value& line : log) {
        if (lineText(line, "service") == "app" && lineText(line, "name") == "launch") launches.emplace_back();
        launches.back().push_back(line);
    }
    return launches;
}

LabSessionMetrics sessionMetrics(const std::vector<pl::Json::Value>& lines) {
    LabSessionMetrics m;
    const std::string complete = "Complete";
    std::map<std::string, double> coverFrom;  // service/format -> when its ad came on screen
    double popupFrom = -1;
    bool maxConsent = true;  // MAX asks personalised until told there is no consent
    for (const pl::Json::Value& line : lines) {
        const std::string service = lineText(line, "service"), kind = lineText(line, "kind"),
                          name = lineText(line, "name"), format = lineText(line, "format");
        const double t = lineTime(line);
        // Taken before any branch can skip the line, so decisions and lines of other services
        // lengthen the session too.
        m.seconds = std::max(m.seconds, t);
        if (kind == "decision") {
            if (!decisionAllowed(line)) ++m.refused[cellSafe(decisionReason(line))];
            continue;
        }
        // Each member whose value is the text "Complete" is one level won:
        // {"3":"Complete","4":"Start"} adds 1.
        if (service == "appmetrica" && name == "GameData") {
            pl::Json::Value params;
            if (pl::Json::parse(lineText(line, "params"), params) && params.is_object())
                for (const auto& [level, what] : params.items())
                    if (what.is_string() && what.get<std::string>() == complete) ++m.levelsWon;
            continue;
        }
        // A repeated "Show" keeps the first time: shown at 10, again at 12 and hidden at 15 adds 5
        // seconds.
        if (const std::string popup = popupChange(line); popup == "Show" && popupFrom < 0) {
            popupFrom = t;
        } else if (popup == "Hide" && popupFrom >= 0) {
            m.popupSeconds += t - popupFrom;
            popupFrom = -1;
        }
        const int network = indexOf(kLabNetworks, service);
        if (network < 0) continue;
        // Consent is running state, so a change affects only the loads on later lines.
        if (service == "max" && kind == "call" && name == "setHasUserConsent" && line.contains("value") &&
            line["value"].is_boolean())
            maxConsent = line["value"].get<bool>();
        // Loads are counted before the format is looked up, so one with an unlisted format still
        // counts.
        if (kind == "call" && name.starts_with("load")) {
            ++m.requests;
            // AdMob carries the flag on each request, while MAX depends on the consent last set.
            const bool npa = service == "admob" ? line.contains("extras") && lineText(line["extras"], "npa") == "1"
                                                : !maxConsent;
            if (npa) ++m.requestsNonPersonalised;
        }
        const int f = indexOf(kLabFormats, format);
        if (f < 0) continue;
        const auto n = static_cast<size_t>(network), fi = static_cast<size_t>(f);
        if (const double usd = paidRevenue(line, name); kind == "event" && usd >= 0) {
            ++m.impressions[n][fi];
            m.revenue[n][fi] += usd;
        }
        if (!isFullScreen(format)) continue;
        const std::string key = service + "/" + format;
        // Only the first start line opens an interval; another for the same service and format is
        // ignored until the ad closes.
        if (coverStarts(kind, name) && !coverFrom.contains(key)) {
            coverFrom[key] = t;
            if (format == "Interstitial" && m.firstInterstitialSeconds < 0) m.firstInterstitialSeconds = t;
        } else if (coverEnds(kind, name) && coverFrom.contains(key)) {
            m.adSeconds += t - coverFrom[key];
            coverFrom.erase(key);
        }
    }
    // What is still on screen or up when the session ends counts to its end.
    for (const auto& [key, from] : coverFrom) m.adSeconds += m.seconds - from;
    // With the popup shown at 40 and the last line at 55, this adds 15 seconds.
    if (popupFrom >= 0) m.popupSeconds += m.seconds - popupFrom;
    return m;
}

}  // namespace content
