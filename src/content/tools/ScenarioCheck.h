#pragma once
// Holds a scenario's expectations against the services log and the stored values of its run.
#include <map>
#include <string>
#include <vector>

#include "content/tools/Scenario.h"
#include "platform/store/JsonValue.h"

namespace content {

/// One line per expectation that failed: which, where in the log, and what was seen instead.
/// `log` holds the services log's records in order; `prefs` the stored values as text.
std::vector<std::string> checkScenario(const Scenario& scenario, const std::vector<pl::Json::Value>& log,
                                       const std::map<std::string, std::string>& prefs);

}  // namespace content
