#pragma once
// The consent waits as spans for the report's consent lane: each info request until its answer, each form
// until it is dismissed; a wait that the consent was applied without (the timeout) is marked as such.
#include <vector>

#include "platform/json/JsonValue.h"
#include "tools/TimeSpan.h"

namespace content {

/// Spans on the lane "Consent"; `end` closes a wait still open when the run ends.
std::vector<TimeSpan> consentSpans(const std::vector<pl::Json::Value>& log, double end);

}  // namespace content
