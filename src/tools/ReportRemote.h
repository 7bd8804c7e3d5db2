#pragma once
// Where the remote values the game reads come from over a run, as the report derives it from the log:
// the in-app defaults (or copies an earlier launch stored) until fetched values are activated, then those.
#include <optional>
#include <vector>

#include "platform/json/JsonValue.h"
#include "tools/TimeSpan.h"

namespace content {

/// The `activated` line that follows a successful fetch, when the run has one.
std::optional<size_t> activationLine(const std::vector<pl::Json::Value>& log);

/// The last level start; every level reset reads the remote keys again.
std::optional<size_t> lastRemoteRead(const std::vector<pl::Json::Value>& log);

/// Spans on the lane "Remote configuration": what a read is served from, from 0 to `end`.
std::vector<TimeSpan> remoteSourceSpans(const std::vector<pl::Json::Value>& log, double end, bool startedStored);

}  // namespace content
