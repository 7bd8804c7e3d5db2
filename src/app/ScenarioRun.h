#pragma once
// --scenario: plays a scenario headless in a fresh data folder and checks its expectations.
#include <filesystem>

namespace app {

/// 0 when every expectation holds, 1 with one line on stderr per failed one, 2 for a bad scenario file.
int runScenario(const std::filesystem::path& file);

}  // namespace app
