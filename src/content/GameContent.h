#pragma once
// Start-up of the game's content: registers the game's clips, reads every level template, the game
// scene's values and its feedback (sounds, effects), registers the templates ("Levels/<file name>") and
// the game scene (build index 1), which builds the monetization objects (when their content is
// registered) and the sound and particle managers first.
#include <filesystem>
#include <string>
#include <vector>

#include "content/data/FeedbackConfig.h"
#include "content/data/GameSceneSettings.h"

namespace content {

/// Empty on success; otherwise one line naming the file, the JSON path and what was expected, and
/// nothing is registered. `assetDir` holds levels/, scenes/game.json and scenes/feedback.json.
std::string registerGameContent(const std::filesystem::path& assetDir);

/// The game scene as registered, into the active scene, with these registered level templates.
void buildGameContentScene(const GameSceneSettings& settings, const FeedbackConfig& feedback,
                           const std::vector<std::string>& levels);

}  // namespace content
