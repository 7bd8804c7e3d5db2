#pragma once
// Start-up of the game's content: registers the game's clips, reads every level template, the game
// scene's values and its feedback (sounds, effects), registers the templates ("Levels/<file name>") and
// the game scene (build index 1), which builds the sound and particle managers first.
#include <filesystem>
#include <string>

namespace content {

/// Empty on success; otherwise one line naming the file, the JSON path and what was expected, and
/// nothing is registered. `assetDir` holds levels/, scenes/game.json and scenes/feedback.json.
std::string registerGameContent(const std::filesystem::path& assetDir);

}  // namespace content
