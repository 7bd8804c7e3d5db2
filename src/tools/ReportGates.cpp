/*
 * Reads ahead from each gate line with a positive closing time to find where its span ends. The
 * end is a moving target: an ad shown before it pushes it later by the time the ad covered the
 * app, and the same gate's next line cuts it short. The log has to be in time order, because the
 * read-ahead stops at the first line past the current end.
 */
#include "tools/ReportGates.h"

#include <cstdio>

#include "tools/LogLine.h"

namespace content {
namespace {

constexpr const char* kInterstitialGate = "Interstitial gate";
constexpr const char* kAppOpenGate = "App-open gate";

bool isGate(const pl::Json::Value& line) {
    return lineText(line, "service") == "ads" && lineText(line, "kind") == "gate";
}

bool isAdShow(const pl::Json::Value& line) {
    const std::string service = lineText(line, "service"), name = lineText(line, "name");
    return lineText(line, "kind") == "call" && (service == "max" || service == "admob") &&
           (name == "show" || name == "showInterstitial" || name == "showRewardedAd" || name == "showAppOpenAd");
}

bool isClose(const pl::Json::Value& line) {
    const std::string name = lineText(line, "name");
    return lineText(line, "kind") == "event" && (name == "hidden" || name == "fullScreenClosed");
}

/// When the ad shown at `show` gave the app back; the log's end when it never did.
double closedAt(const std::vector<pl::Json::Value>& log, size_t show) {
    // Service and format must both match, so a banner's "hidden" line does not end an
    // interstitial's cover.
    for (size_t i = show + 1; i < log.size(); ++i)
        if (isClose(log[i]) && lineText(log[i], "service") == lineText(log[show], "service") &&
            lineText(log[i], "format") == lineText(log[show], "format"))
            return lineTime(log[i]);
    return log.empty() ? 0 : lineTime(log.back());
}

double closedFor(const pl::Json::Value& line) {
    return line.contains("closedFor") && line["closedFor"].is_number() ? line["closedFor"].get<double>() : 0;
}

TimeSpan span(const std::vector<pl::Json::Value>& log, size_t at) {
    const pl::Json::Value& gate = log[at];
    const std::string name = lineText(gate, "name");
    const double gap = closedFor(gate);
    // `to` grows while the loop runs, so later lines can still fall inside it. A gate closed at 10
    // for 30 s ends at 40; an ad shown at 20 and hidden at 25 moves that to 45, and the same
    // gate's line at 43 then ends the span at 43.
    double to = lineTime(gate) + gap, covered = 0;
    size_t end = log.size();
    for (size_t i = at + 1; i < log.size() && lineTime(log[i]) <= to; ++i) {
        if (isGate(log[i]) && lineText(log[i], "name") == name) {
            end = i;
            to = lineTime(log[i]);
            break;
        }
        if (!isAdShow(log[i])) continue;
        const double cover = closedAt(log, i) - lineTime(log[i]);
        covered += cover;
        to += cover;
    }
    char label[64], detail[400];
    // The label gives the seconds the line asked for, not the drawn length, which ads and the next
    // gate line change.
    std::snprintf(label, sizeof label, "closed %.0f s", gap);
    std::snprintf(detail, sizeof detail,
                  "%s closed at line %zu by %s: %.1f s of game clock, plus %.2f s an ad covered the app while game "
                  "time stood still%s",
                  name == "interstitial" ? kInterstitialGate : kAppOpenGate, at + 1, lineText(gate, "by").c_str(), gap,
                  covered, end < log.size() ? "; pushed again at its next line" : "");
    return {name == "interstitial" ? kInterstitialGate : kAppOpenGate,
            lineTime(gate),
            to,
            at,
            label,
            detail,
            SpanTone::Wait};
}

}  // namespace

std::vector<TimeSpan> pacingSpans(const std::vector<pl::Json::Value>& log) {
    std::vector<TimeSpan> spans;
    // A gate line with no closing time makes no span of its own, yet `span` still lets it end an
    // earlier one.
    for (size_t i = 0; i < log.size(); ++i)
        if (isGate(log[i]) && closedFor(log[i]) > 0) spans.push_back(span(log, i));
    return spans;
}

}  // namespace content
