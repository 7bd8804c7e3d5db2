/*
 * Appends the report's sections to one HTML string, each public function writing its section from
 * the opening tag to the closing one. Cells are built by shared helpers that pass their text
 * through `appendHtml`. The links from `lineLink` lead to the anchors that `appendLogListing`
 * writes, so the page needs that listing for them to work.
 */
#include "tools/ReportPanels.h"

#include <cstdio>
#include <optional>

#include "monetization/consent/TcfPurposes.h"
#include "platform/services/UserMessagingPlatform.h"
#include "tools/HtmlText.h"
#include "tools/LogLine.h"
#include "tools/ReportRemote.h"

namespace content {
namespace {

constexpr size_t kValueChars = 72;
constexpr const char* kRemotePrefix = "Remote_";
constexpr const char* kAdsSettingsCopy = "RemoteValues";

// Log indexes start at 0 but the report's line numbers at 1, so index 4 links to "#L5". The anchor
// must be spelled as in `appendLogListing`, or the link leads nowhere.
std::string lineLink(const std::vector<pl::Json::Value>& log, size_t i) {
    char t[32];
    std::snprintf(t, sizeof t, "%.3f", lineTime(log[i]));
    return "<a href=\"#L" + std::to_string(i + 1) + "\">line " + std::to_string(i + 1) + "</a> (t " + t + " s)";
}

/// The line without service, kind, name and the clock: what was sent.
std::string payload(const pl::Json::Value& line) {
    // Starts as an object so that a line with nothing left over, or one that is no object, prints
    // as "{}" and not as "null".
    pl::Json::Value rest = pl::Json::Value::object();
    if (line.is_object())
        for (const auto& [key, value] : line.items())
            if (key != "service" && key != "kind" && key != "name" && key != "t" && key != "frame") rest[key] = value;
    return rest.dump();
}

void tableCell(std::string& out, const std::string& text, const char* cls = nullptr) {
    out += cls ? "<td class=\"" + std::string(cls) + "\">" : std::string("<td>");
    appendHtml(out, text);
    out += "</td>";
}

/// A value cut to fit a cell; the whole one on hovering.
void valueCell(std::string& out, const std::string& value) {
    out += "<td class=\"value\" title=\"";
    appendHtml(out, value);
    out += "\">";
    // A value of 72 characters is shown whole; a longer one keeps its first 71, and the ellipsis
    // takes the last place.
    appendHtml(out, value.size() <= kValueChars ? value : value.substr(0, kValueChars - 1) + "\xE2\x80\xA6");
    out += "</td>";
}

// A missing key reads "not stored", which keeps it apart from a key stored with an empty value,
// shown as an empty cell.
std::string stored(const std::map<std::string, std::string>& prefs, const std::string& key) {
    const auto found = prefs.find(key);
    return found == prefs.end() ? "not stored" : found->second;
}

// Goes through the whole log once per receiver, so the rows are grouped by receiver and keep log
// order within a group. An empty `name` in the table matches any name: for Adjust and Firebase the
// kind alone picks the lines.
void receiverRows(std::string& out, const ScenarioRunRecord& run) {
    const struct {
        const char* receiver;
        const char* service;
        const char* kind;
        const char* name;
    } receivers[] = {
        {"Consent SDK (UMP)", "ump", "call", "requestConsentInfoUpdate"},
        {"Adjust", "adjust", "sharing", ""},
        {"Firebase Analytics", "firebase", "consent", ""},
        {"AppLovin MAX", "max", "call", "setHasUserConsent"},
        {"AdMob", "admob", "call", "setTagForUnderAgeOfConsent"},
    };
    for (const auto& r : receivers) {
        bool any = false;
        for (size_t i = 0; i < run.log.size(); ++i) {
            const pl::Json::Value& line = run.log[i];
            if (lineText(line, "service") != r.service || lineText(line, "kind") != r.kind ||
                (*r.name && lineText(line, "name") != r.name))
                continue;
            out += "<tr>";
            // The receiver is named on its first row only; the rows after it leave the cell empty
            // so that they read as one group.
            tableCell(out, any ? "" : r.receiver);
            out += "<td>" + lineLink(run.log, i) + "</td>";
            valueCell(out, payload(line));
            out += "</tr>";
            any = true;
        }
        if (!any)
            out += "<tr><td>" + html(r.receiver) + "</td><td colspan=\"2\" class=\"muted\">nothing sent</td></tr>";
    }
}

std::string deviceValue(const pl::Json::Value& store, const char* key) {
    // `appendConsentPanel` compares against this exact text to tell a missing purpose string from
    // a stored one, so the two must change together.
    if (!store.is_object() || !store.contains(key)) return "not stored";
    return store[key].is_string() ? store[key].get<std::string>() : store[key].dump();
}

/// The consent SDK's stored status by name ("1 NotRequired").
std::string consentStatusText(const pl::Json::Value& store) {
    const std::string value = deviceValue(store, "UMP_consentStatus");
    // The reference has to bind to something, so without the key it binds to the store itself. An
    // object is not an integer, and the next check then returns the "not stored" text unchanged.
    const pl::Json::Value& status =
        store.is_object() && store.contains("UMP_consentStatus") ? store["UMP_consentStatus"] : store;
    if (!status.is_number_integer()) return value;
    const int n = status.get<int>();
    // Takes `Obtained` as the highest status. A number outside the range is shown bare instead of
    // being cast to a status that does not exist; an enumerator added after `Obtained` would also
    // show bare until this line is changed.
    const auto last = static_cast<int>(pl::UmpConsentStatus::Obtained);
    return n < 0 || n > last ? value : value + " " + pl::nameOf(static_cast<pl::UmpConsentStatus>(n));
}

}  // namespace

void appendExpectationsTable(std::string& out, const ScenarioRunRecord& run) {
    out +=
        "<section id=\"expectations\"><h2>Expectations</h2><table><tr><th>held</th><th>expectation</th><th>at</th>"
        "<th>outcome</th></tr>";
    // Failures of the run itself come first and have no link, as they belong to no single log
    // line.
    for (const std::string& failure : run.runFailures) {
        out += "<tr class=\"failed\"><td class=\"mark\">\xE2\x9C\x97</td>";
        tableCell(out, "the run");
        out += "<td></td>";
        tableCell(out, failure);
        out += "</tr>";
    }
    for (const ScenarioOutcome& o : run.outcomes) {
        out += std::string("<tr class=\"") + (o.held ? "held" : "failed") + "\"><td class=\"mark\">" +
               (o.held ? "\xE2\x9C\x93" : "\xE2\x9C\x97") + "</td>";
        tableCell(out, o.expectation, "expectation");
        // An outcome may have no line, and its cell then stays empty. When there is one, it must
        // be a valid index into this run's log, because `lineLink` reads that entry.
        out += "<td class=\"at\">" + (o.line ? lineLink(run.log, *o.line) : std::string()) + "</td>";
        // A held step needs no more than "held". Failures, and held outcomes of another kind, show
        // their detail.
        tableCell(out, o.held && o.kind == ScenarioOutcome::Kind::Step ? "held" : o.detail);
        out += "</tr>";
    }
    out += "</table></section>\n";
}

void appendConsentPanel(std::string& out, const ScenarioRunRecord& run) {
    out += "<section id=\"consent\"><h2>Consent after the run</h2><table>";
    for (const char* key : {"UMP_initializeAds", "UMP_isPersonalized", "UMP_isEurArea"}) {
        out += "<tr>";
        tableCell(out, key);
        tableCell(out, stored(run.prefs, key));
        out += "</tr>";
    }
    out += "<tr><td>UMP_consentStatus</td>";
    tableCell(out, consentStatusText(run.deviceStore));
    out += "</tr>";
    for (const char* key : {"IABTCF_gdprApplies", "IABTCF_PurposeConsents"}) {
        out += "<tr>";
        tableCell(out, key);
        tableCell(out, deviceValue(run.deviceStore, key));
        out += "</tr>";
    }
    out += "</table><h3>Purposes</h3><table class=\"purposes\">";
    const std::string consents = deviceValue(run.deviceStore, "IABTCF_PurposeConsents");
    const bool known = consents != "not stored";
    for (size_t i = 0; i < kTcfPurposes.size(); ++i) {
        // The stored text has one character per purpose, the first for purpose 1, and '1' means
        // consent. "101" gives yes, no, yes, and the purposes past its end count as no. When
        // nothing is stored, each row says so instead of "no".
        const bool given = known && i < consents.size() && consents[i] == '1';
        out += std::string("<tr class=\"") + (given ? "held" : "muted") + "\"><td>" + std::to_string(i + 1) + "</td>";
        tableCell(out, known ? (given ? "yes" : "no") : "not stored");
        tableCell(out, kTcfPurposes[i]);
        out += "</tr>";
    }
    out += "</table><h3>What each receiver was sent</h3><table>";
    receiverRows(out, run);
    out += "</table></section>\n";
}

void appendRemotePanel(std::string& out, const ScenarioRunRecord& run) {
    out += "<section id=\"remote\"><h2>Remote configuration</h2><table>";
    for (size_t i = 0; i < run.log.size(); ++i) {
        if (lineText(run.log[i], "service") != "remote-config") continue;
        out += "<tr>";
        tableCell(out, lineText(run.log[i], "name"));
        out += "<td>" + lineLink(run.log, i) + "</td>";
        valueCell(out, payload(run.log[i]));
        out += "</tr>";
    }
    const auto activated = activationLine(run.log), read = lastRemoteRead(run.log);
    // Both lines must exist and the activation must come first. Activated at index 12 with the
    // last level start at 40, the keys count as fetched; with the last start at 8, no read
    // followed the activation and they keep their earlier source.
    const bool fetched = activated && read && *activated < *read;
    out +=
        "</table><h3>Values served</h3><p class=\"muted\">The log has no line per read: a key counts as fetched "
        "when fetched values were activated before the last level start (each reset reads the keys), else "
        "as stored when the run began with it stored, else as its default.</p><table><tr><th>key</th>"
        "<th>value stored after the run</th><th>source</th></tr>";
    for (const auto& [key, value] : run.prefs) {
        // AdsSettings is not read through the getters: activation parses it into RemoteValues.
        const bool adsSettings = key == kAdsSettingsCopy;
        if (!key.starts_with(kRemotePrefix) && !adsSettings) continue;
        out += "<tr>";
        tableCell(out, adsSettings ? "AdsSettings (as RemoteValues)" : key.substr(std::string_view(kRemotePrefix).size()));
        valueCell(out, value);
        // The ads settings become live with the activation itself, so they do not wait for a later
        // level start as the other keys do.
        const bool live = adsSettings ? activated.has_value() : fetched;
        // `prefsBefore` holds what was stored when the run began; a key found only in `prefs` was
        // written during the run and so counts as a default unless fetched.
        tableCell(out, live ? "fetched" : run.prefsBefore.count(key) ? "stored" : "default", live ? "held" : nullptr);
        out += "</tr>";
    }
    out += "</table></section>\n";
}

void appendLogListing(std::string& out, const ScenarioRunRecord& run) {
    out += "<section id=\"log\"><details open><summary>Services log: " + std::to_string(run.log.size()) +
           " lines</summary><ol class=\"log\">";
    for (size_t i = 0; i < run.log.size(); ++i) {
        out += "<li id=\"L" + std::to_string(i + 1) + "\">";
        appendHtml(out, run.log[i].dump());
        out += "</li>";
    }
    out += "</ol></details></section>\n";
}

}  // namespace content
