#pragma once
// --scenario: plays a scenario headless in a fresh data folder and checks its expectations (--report: and
// writes the run's report page).
#include <filesystem>

namespace app {

/// 0 when every expectation holds, 1 with one line on stderr per failed one, 2 for a bad scenario file or
/// a report that cannot be written. With `report`, the run's report page is written there, failed or not.
int runScenario(const std::filesystem::path& file, const std::filesystem::path& report = {});

}  // namespace app
