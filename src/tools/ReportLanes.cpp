/*
 * Sorts log lines into lanes by testing service, kind and name in a fixed order, then derives the
 * label and the tone from the lane found. `placeLines` drives this line by line and must find the
 * lane first, because `labelOf` and `toneOf` branch on its group. What it remembers between lines
 * is, for each ad lane, whether the last load failed, which turns the next load call into a retry.
 */
#include "tools/ReportLanes.h"

#include <map>

#include "tools/LogLine.h"

namespace content {
namespace {

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// The order matters twice: it is the order in which a call's name is searched and the rank of the
// lanes inside a network. The search is case-sensitive, so both spellings of the second format are
// listed, and each gets its own rank and lane.
constexpr const char* kFormats[] = {"Banner", "Mrec", "MREC", "Interstitial", "Rewarded", "AppOpen"};

/// The ad format of a network line: its "format" field, else a format named in the call.
std::string formatOf(const pl::Json::Value& line) {
    if (std::string f = lineText(line, "format"); !f.empty()) return f;
    const std::string name = lineText(line, "name");
    for (const char* f : kFormats)
        if (contains(name, f)) return f;
    return {};
}

int formatRank(const std::string& format) {
    // A format the table lacks gets the same rank as the SDK lane, 6, and the title then decides
    // their order.
    for (int i = 0; i < static_cast<int>(std::size(kFormats)); ++i)
        if (format == kFormats[i]) return i;
    return static_cast<int>(std::size(kFormats));  // the SDK's own lane comes last
}

LaneKey adLane(const pl::Json::Value& line, int networkRank) {
    const std::string format = formatOf(line);
    // The factor 100 keeps the networks apart, since format ranks run from 0 to 6: an interstitial
    // lane gets 3 on MAX and 103 on AdMob.
    return {LaneGroup::Ads, networkRank * 100 + formatRank(format),
            serviceTitle(lineText(line, "service")) + " " + (format.empty() ? "SDK" : format)};
}

// The first match wins, so the special cases must stand before the general ones. A MAX
// `setHasUserConsent` call belongs to consent and a MAX revenue line to revenue; tested after the
// plain "max" check, both would end up on an ad lane.
LaneKey laneOf(const pl::Json::Value& line) {
    const std::string service = lineText(line, "service"), kind = lineText(line, "kind"), name = lineText(line, "name");
    // The first letters are left out so that "focus" and "Focus", or "offline" and "Offline",
    // match alike. The lambda is called on the spot, so the name holds a bool and not a function.
    const auto focusOrNetwork = [&kind, &name] {
        for (const std::string* part : {&kind, &name})
            if (contains(*part, "ocus") || contains(*part, "nline") || contains(*part, "ffline")) return true;
        return false;
    }();
    if (service == "connectivity" || service == "wifi" || name == "appStateChanged" ||
        (service == "app" && focusOrNetwork))
        return {LaneGroup::Connectivity, 0, "Connectivity and focus"};
    if (service == "app" || service == "browser") return {LaneGroup::Launch, 0, "Launch and scenes"};
    if (service == "ump" || (service == "adjust" && kind == "sharing") ||
        (service == "firebase" && kind == "consent") || name == "setHasUserConsent" ||
        name == "setTagForUnderAgeOfConsent")
        return {LaneGroup::Consent, 0, "Consent"};
    if (kind == "revenue" || name == "ad_impression") return {LaneGroup::Revenue, 0, "Revenue reports"};
    // Firebase lines of kind "event" pass this test and reach the analytics lanes below; its
    // consent, revenue and `ad_impression` lines were taken above.
    if (service == "remote-config" || (service == "firebase" && kind != "event") || name == "dependencyStatus")
        return {LaneGroup::RemoteConfig, 0, "Remote configuration"};
    if (service == "max") return adLane(line, 0);
    if (service == "admob") return adLane(line, 1);
    // The event name is part of the title, and the title is part of the key, so each event name
    // gets a lane of its own. A line without a name uses its kind instead.
    if (service == "appmetrica" || service == "firebase")
        return {LaneGroup::Analytics, 0, serviceTitle(service) + " " + (name.empty() ? kind : name)};
    return {LaneGroup::Other, 0, serviceTitle(service.empty() ? "(no service)" : service)};
}

/// {"LVL_6":"Start"} -> "LVL_6 Start": the words of a JSON text of nested objects.
std::string flattened(const pl::Json::Value& v) {
    // Nested objects are joined by recursion: {"a":{"b":1},"c":2} becomes "a b 1, c 2". A null or
    // an empty object adds no text, which leaves its key standing alone.
    if (v.is_object()) {
        std::string out;
        for (const auto& [key, value] : v.items()) {
            const std::string rest = flattened(value);
            out += (out.empty() ? "" : ", ") + key + (rest.empty() ? "" : " " + rest);
        }
        return out;
    }
    if (v.is_string()) return v.get<std::string>();
    return v.is_null() ? std::string() : v.dump();
}

/// Google's DMA options as "dma eea 0, pers 1, data 1"; other partners' as they are.
std::string sharingSummary(const pl::Json::Value& options) {
    // The short form is used only when `google_dma` is the sole entry; with another partner beside
    // it, that partner's options would vanish from the label.
    if (!options.is_object() || !options.contains("google_dma") || options.size() != 1) return flattened(options);
    std::string out = "dma";
    for (const auto& [key, value] : options["google_dma"].items())
        out += (out.size() > 3 ? ", " : " ") +
               std::string(key == "ad_personalization" ? "pers"
                           : key == "ad_user_data"     ? "data"
                                                       : key) +
               " " + flattened(value);
    return out;
}

/// "all Granted" when every consent type has one answer, else each type's.
std::string consentSummary(const pl::Json::Value& consent) {
    std::string first;
    for (const auto& [type, answer] : consent.items()) {
        const std::string text = answer.is_string() ? answer.get<std::string>() : answer.dump();
        // The first answer that differs from the one before drops the summary and lists every
        // type. Four types that all say "Granted" give "all 4 Granted".
        if (!first.empty() && text != first) return flattened(consent);
        first = text;
    }
    return "all " + std::to_string(consent.size()) + " " + first;
}

/// The name without the format its lane already says ("loadInterstitial" -> "load").
std::string shortName(const std::string& name, const std::string& format) {
    std::string out = name;
    // A name that consists of nothing but the format is kept, since erasing it would leave the
    // mark without a label.
    if (!format.empty())
        if (const size_t at = out.find(format); at != std::string::npos && out.size() > format.size())
            out.erase(at, format.size());
    // "Ad" is dropped only if a format was removed before it: "showRewardedAd" becomes "showAd"
    // and then "show", while a name that never held the format keeps its ending.
    if (out.size() > 2 && out.ends_with("Ad") && out != name) out.resize(out.size() - 2);
    return out;
}

std::string labelOf(const pl::Json::Value& line, const LaneKey& lane) {
    const std::string service = lineText(line, "service"), kind = lineText(line, "kind"), name = lineText(line, "name");
    if (lane.group == LaneGroup::Ads) {
        std::string label = shortName(name, formatOf(line));
        if (line.contains("code")) label += " " + line["code"].dump();
        if (line.contains("revenue")) label += " $" + line["revenue"].dump();
        return label;
    }
    if (lane.group == LaneGroup::Analytics) {
        // The parameters may be an object or a JSON text holding one. The text is parsed so both
        // read the same; one that does not parse is shown as it stands.
        pl::Json::Value params;
        if (line.contains("params") && line["params"].is_string() && pl::Json::parse(lineText(line, "params"), params))
            return flattened(params);
        return flattened(line.value("params", pl::Json::Value()));
    }
    if (lane.group == LaneGroup::Revenue) {
        // The amount sits either in `params` or on the line itself, and under one of three keys;
        // the first key present is used, and with none the label is just the service.
        const pl::Json::Value& p = line.contains("params") ? line["params"] : line;
        for (const char* key : {"value", "revenue", "adRevenue"})
            if (p.contains(key)) return serviceTitle(service) + " $" + p[key].dump();
        return serviceTitle(service);
    }
    if (service == "connectivity" && line.contains("online")) return line["online"] == true ? "online" : "offline";
    if (kind == "sharing") return "Adjust " + sharingSummary(line.value("granularOptions", pl::Json::Value()));
    if (kind == "consent") return "Firebase " + consentSummary(line.value("consent", pl::Json::Value()));
    std::string label = name.empty() ? kind : name;
    // UMP lines go unprefixed on the consent lane; the other services that share it are named so
    // their marks can be told apart.
    if (lane.group == LaneGroup::Consent && service != "ump") label = serviceTitle(service) + " " + label;
    // Objects and arrays are left out because they would make the label too long for a mark.
    for (const char* key : {"status", "value"})
        if (line.contains(key) && !line[key].is_object() && !line[key].is_array())
            label += " " + (line[key].is_string() ? line[key].get<std::string>() : line[key].dump());
    return label;
}

Tone toneOf(const pl::Json::Value& line, const LaneKey& lane) {
    const std::string kind = lineText(line, "kind"), name = lineText(line, "name"), status = lineText(line, "status");
    // Failure is tested first and so outranks the other tones: a revenue line that carries an
    // error is drawn as a failure. A missing status is no failure, but one other than "Success" or
    // "Available" is. "ailed" matches both "loadFailed" and "failed".
    if (contains(name, "ailed") || kind == "error" || (line.contains("error") && !line["error"].is_null()) ||
        (!status.empty() && status != "Success" && status != "Available") ||
        (line.contains("online") && line["online"] == false))
        return Tone::Failure;
    if (lane.group == LaneGroup::Revenue || line.contains("revenue") || name == "paid") return Tone::Revenue;
    return kind == "call" ? Tone::Call : Tone::Event;
}

}  // namespace

std::string serviceTitle(const std::string& service) {
    static const std::map<std::string, std::string, std::less<>> kTitles = {
        {"max", "MAX"},           {"admob", "AdMob"},     {"ump", "UMP"},       {"appmetrica", "AppMetrica"},
        {"firebase", "Firebase"}, {"adjust", "Adjust"},   {"review", "Review"}, {"remote-config", "Remote Config"},
        {"wifi", "Wi-Fi"},        {"browser", "Browser"}, {"app", "App"},       {"connectivity", "Connectivity"}};
    const auto found = kTitles.find(service);
    return found == kTitles.end() ? service : found->second;
}

std::vector<PlacedLine> placeLines(const std::vector<pl::Json::Value>& log) {
    std::vector<PlacedLine> placed;
    placed.reserve(log.size());
    // Keyed by lane, so a failed interstitial load does not mark the next banner load, or the
    // other network's interstitial load, as a retry.
    std::map<LaneKey, bool> lastLoadFailed;
    for (const pl::Json::Value& line : log) {
        PlacedLine p;
        p.lane = laneOf(line);
        p.label = labelOf(line, p.lane);
        p.tone = toneOf(line, p.lane);
        const std::string name = lineText(line, "name");
        if (p.lane.group == LaneGroup::Ads) {
            bool& failed = lastLoadFailed[p.lane];
            if (lineText(line, "kind") == "call" && name.starts_with("load")) {
                // In the sequence load, `loadFailed`, load, the last line is the retry, and its
                // tone replaces the one from `toneOf`. Each load call clears the flag, so a
                // further load counts as a retry only after another failure.
                if (failed) {
                    p.tone = Tone::Retry;
                    p.label = "retry " + p.label;
                }
                failed = false;
            } else if (name == "loadFailed") {
                failed = true;
            }
        }
        placed.push_back(std::move(p));
    }
    return placed;
}

}  // namespace content
