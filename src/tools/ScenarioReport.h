#pragma once
// The scenario report: one self-contained HTML page (inline style, no script, nothing fetched) with the
// run's services log as a timeline of lanes, the pacing gates and the consent waits as spans, each
// expectation marked where it held or failed, and the consent and remote configuration state it ended with.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"
#include "tools/ReportGates.h"
#include "tools/Scenario.h"
#include "tools/ScenarioCheck.h"

namespace content {

struct ScenarioRunRecord {
    std::string scenarioFile;  // as given on the command line
    const Scenario& scenario;
    const std::vector<pl::Json::Value>& log;                  // the services log's records in order
    const std::vector<ScenarioOutcome>& outcomes;             // every expectation's
    std::vector<std::string> runFailures;                     // failures that are no expectation's (too few levels won)
    const std::map<std::string, std::string>& prefs;          // stored values after the run, as text
    std::map<std::string, std::string> prefsBefore;           // stored values the run began with; empty: a fresh state
    pl::Json::Value deviceStore = pl::Json::Value::object();  // what the SDKs keep on the phone after the run
};

/// The page's HTML; every text that comes from the log, the scenario or the store is escaped.
std::string scenarioReportPage(const ScenarioRunRecord& run);

/// Why a report cannot be written at `file` ("<file>: no such folder ..."), or empty; checked before a run.
std::string reportPathProblem(const std::filesystem::path& file);

/// Writes the page to `file`; empty on success, else one line naming the file and what went wrong.
std::string writeScenarioReport(const std::filesystem::path& file, const ScenarioRunRecord& run);

}  // namespace content
