#pragma once
// The pacing gates as time spans for the scenario report, drawn from the ads manager's gate lines
// ({"service":"ads","kind":"gate","name":"interstitial"|"appOpen","closedFor":S,"by":...}): each closes its
// gate for S seconds of game clock, lengthened by the time an ad covered the app meanwhile (game time stands
// still while one does) and cut short by the gate's next line.
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "tools/TimeSpan.h"

namespace content {

/// The gates' closed spans on the lanes "Interstitial gate" and "App-open gate".
std::vector<TimeSpan> pacingSpans(const std::vector<pl::Json::Value>& log);

}  // namespace content
