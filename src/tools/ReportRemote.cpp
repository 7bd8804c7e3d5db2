/*
 * Works out from the log when fetched values took over from the earlier ones. `remoteSourceSpans`
 * splits the run at the line `activationLine` finds, and `lastRemoteRead` gives the index to
 * compare with that line.
 */
#include "tools/ReportRemote.h"

#include <string>

#include "tools/LogLine.h"

namespace content {

std::optional<size_t> activationLine(const std::vector<pl::Json::Value>& log) {
    bool fetched = false;
    for (size_t i = 0; i < log.size(); ++i) {
        if (lineText(log[i], "service") != "remote-config") continue;
        // Each completed fetch overwrites the flag, so a failed fetch after a good one makes the
        // next activation not count.
        if (lineText(log[i], "name") == "fetchCompleted") fetched = lineText(log[i], "status") == "Success";
        if (lineText(log[i], "name") == "activated" && fetched) return i;
    }
    return std::nullopt;
}

std::optional<size_t> lastRemoteRead(const std::vector<pl::Json::Value>& log) {
    std::optional<size_t> found;
    // Compares the raw end of the text, as in {"LVL_6":"Start"}, so "Start" must be the last value
    // and no space may precede the brace.
    for (size_t i = 0; i < log.size(); ++i)
        if (lineText(log[i], "name") == "GameData" && lineText(log[i], "params").ends_with("\"Start\"}")) found = i;
    return found;
}

std::vector<TimeSpan> remoteSourceSpans(const std::vector<pl::Json::Value>& log, double end, bool startedStored) {
    const std::string before = startedStored ? "stored copies" : "defaults";
    const std::optional<size_t> activated = activationLine(log);
    if (!activated)
        return {{"Remote configuration", 0, end, 0, before,
                 "reads served " + before + ": no fetched values were activated in this run", SpanTone::State}};
    const double at = lineTime(log[*activated]);
    // Both spans share the activation time, leaving neither gap nor overlap.
    return {
        {"Remote configuration", 0, at, 0, before,
         "reads served " + before + " until the activation at line " + std::to_string(*activated + 1), SpanTone::State},
        {"Remote configuration", at, end, *activated, "fetched values",
         "reads served fetched values, active from line " + std::to_string(*activated + 1), SpanTone::State}};
}

}  // namespace content
