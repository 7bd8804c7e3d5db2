#pragma once
// --scenario: plays a scenario headless in a fresh data folder and checks its expectations (--report: and
// writes the run's report page).
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/JsonValue.h"

namespace content {
struct Scenario;
}

namespace app {

/// A new empty folder under the temporary folder; empty when none could be made.
std::filesystem::path freshDataDir();
/// The services log's records; a line that is not JSON is kept as an empty record.
std::vector<pl::Json::Value> readLog(const std::filesystem::path& file);

/// Plays the scenario's launches one after the other on the data folder; the exit code of a launch that
/// could not run (2, kExitUnsaved, a signal), else 0 with what failed in `failures`.
int playLaunches(const content::Scenario& s, const std::filesystem::path& dataDir, std::vector<std::string>& failures);

/// 0 when every expectation holds, 1 with one line on stderr per failed one, 2 for a bad scenario file or
/// a report that cannot be written. With `report`, the run's report page is written there, failed or not.

int runScenario(const std::filesystem::path& file, const std::filesystem::path& report = {});

}  // namespace app
