#pragma once
// The developer scene "adtest": the ads manager with both networks, a rewarded button and the ad test
// panel as a column of buttons with the reward counter. It starts the advertising itself, as an accepted
// privacy policy does.
#include <filesystem>
#include <string>

namespace content {

/// Reads assets/scenes/adtest.json and registers the scene at `buildIndex`; the reader's error otherwise.
std::string registerAdTestScene(const std::filesystem::path& assetDir, int buildIndex);

}  // namespace content
