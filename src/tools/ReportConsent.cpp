/*
 * Turns the services log into time spans showing how long each consent request waited.
 * consentSpans finds the calls that open a wait, and wait scans forward from each one to the first
 * line that closes it: an answer, or the consent being applied without one. If neither comes, the
 * span runs to the end of the run. The log must be in the order things happened, as the first
 * match wins.
 */
#include "tools/ReportConsent.h"

#include <cstdio>
#include <string>

#include "platform/json/Json.h"
#include "tools/LogLine.h"

namespace content {
namespace {

bool isUmp(const pl::Json::Value& line, const char* kind, const char* name) {
    return lineText(line, "service") == "ump" && lineText(line, "kind") == kind && lineText(line, "name") == name;
}

/// The consent flow hands its result to Adjust once it has one, answered or timed out.
bool isApplied(const pl::Json::Value& line) {
    return lineText(line, "service") == "adjust" && lineText(line, "kind") == "sharing";
}

/// The wait from `start` until the first `answer` event, or until the consent was applied without one.
TimeSpan wait(const std::vector<pl::Json::Value>& log, size_t start, const char* what, const char* answer, double end) {
    const double from = lineTime(log[start]);
    char label[96];
    // Starts after the call itself, so an answer logged earlier is not taken for this one.
    for (size_t i = start + 1; i < log.size(); ++i) {
        if (isUmp(log[i], "event", answer)) {
            // The match above already proves the line is an object, so its fields can be read
            // here. An "error" that is present but null counts as an answer.
            const bool failed = log[i].contains("error") && !log[i]["error"].is_null();
            // A call at 1.50 s answered at 4.25 s reads "after 2.75 s".
            std::snprintf(label, sizeof label, "%s %s after %.2f s", what, failed ? "failed" : "answered",
                          lineTime(log[i]) - from);
            return {"Consent",
                    from,
                    lineTime(log[i]),
                    start,
                    label,
                    std::string(label) + ": lines " + std::to_string(start + 1) + " to " + std::to_string(i + 1),
                    failed ? SpanTone::Fault : SpanTone::Wait};
        }
        // Reached only when no answer came before this line, so the flow went on without one.
        if (isApplied(log[i])) {
            std::snprintf(label, sizeof label, "%s: no answer, applied after %.2f s", what, lineTime(log[i]) - from);
            return {"Consent",
                    from,
                    lineTime(log[i]),
                    start,
                    label,
                    std::string(label) + " (timed out): the consent was handed on at line " + std::to_string(i + 1) +
                        " without an answer",
                    SpanTone::Fault};
        }
    }
    std::snprintf(label, sizeof label, "%s: no answer by the end of the run", what);
    return {"Consent", from, end, start, label, label, SpanTone::Fault};
}

}  // namespace

std::vector<TimeSpan> consentSpans(const std::vector<pl::Json::Value>& log, double end) {
    std::vector<TimeSpan> spans;
    // Each call runs its own scan, so two requests made before one answer both end at that answer.
    for (size_t i = 0; i < log.size(); ++i) {
        if (isUmp(log[i], "call", "requestConsentInfoUpdate"))
            spans.push_back(wait(log, i, "info request", "consentInfoUpdated", end));
        else if (isUmp(log[i], "call", "loadAndShowConsentFormIfRequired") ||
                 isUmp(log[i], "call", "showPrivacyOptionsForm"))
            spans.push_back(wait(log, i, "form", "formDismissed", end));
    }
    return spans;
}

}  // namespace content
