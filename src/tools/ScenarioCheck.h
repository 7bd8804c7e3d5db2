#pragma once
// Holds a scenario's expectations against the services log and the stored values of its run.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "tools/Scenario.h"

namespace content {

/// How one expectation came out: a step's line, a step's time window, a ban, a stored value.
struct ScenarioOutcome {
    enum class Kind { Step, Window, Never, Stored };
    Kind kind = Kind::Step;
    std::string expectation;  // "events[2] \"timeout\" adjust/sharing/*", "never[0] max/*/*", "prefs.LevelNo"
    bool held = true;
    /// The log line (0-based) it belongs at: a step's or window's line, a ban's offending line (or, held,
    /// the line of its `before` step), for a step not found the line it was looked for after.
    std::optional<size_t> line;
    std::string detail;                 // failed: where and what was seen instead; held: where it held
    std::optional<size_t> seenInstead;  // a step not found: the line that differs from it only in `with`

    /// The failure line as the runner prints it after the file name.
    std::string failureText() const { return expectation + ": " + detail; }
};

/// Every expectation's outcome, the failed ones in the order checkScenario gives them.
/// `log` holds the services log's records in order; `prefs` the stored values as text.
std::vector<ScenarioOutcome> scenarioOutcomes(const Scenario& scenario, const std::vector<pl::Json::Value>& log,
                                              const std::map<std::string, std::string>& prefs);

/// One line per expectation that failed: which, where in the log, and what was seen instead.
std::vector<std::string> checkScenario(const Scenario& scenario, const std::vector<pl::Json::Value>& log,
                                       const std::map<std::string, std::string>& prefs);

}  // namespace content
