#pragma once
// The monetization layer's resources: the no-internet popup and its watch (scenes/internet.json) and the
// rating prompts (scenes/rating.json, the store page from config/build.json).
#include <filesystem>
#include <string>

namespace content {

/// Empty on success; otherwise one line naming the file, the JSON path and what was expected, and
/// nothing is registered.
std::string registerMonetizationContent(const std::filesystem::path& assetDir);

/// Into the active scene, when registered. Before the game's objects: the first level may ask for a rating.
void buildRatingPrompts();

}  // namespace content
