#pragma once
// The launch scene (build index 0): the advertising objects, the privacy acceptance and the loading bar,
// with the values of assets/scenes/launch.json.
#include <filesystem>
#include <string>

#include "content/data/AdsSceneSettings.h"
#include "content/data/LaunchSceneSettings.h"

namespace content {

constexpr int kLaunchSceneIndex = 0;
constexpr const char* kLoadingBarName = "LoadingBar";

/// Reads scenes/launch.json (and the advertising values of scenes/game.json) under `assetDir`, registers
/// the policy panel template, the launch scene and the developer overlay's consent, ads and remote
/// configuration pages. Empty on success, else one line naming the file, the JSON path and what was
/// expected, and nothing is registered.
std::string registerLaunchContent(const std::filesystem::path& assetDir);

/// Builds into the active scene; the advertising objects take the game scene's values.
void buildLaunchScene(const LaunchSceneSettings& settings, const AdsSceneSettings& ads);

}  // namespace content
