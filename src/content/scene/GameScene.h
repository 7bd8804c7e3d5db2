#pragma once
// The game scene (build index 1): camera, light, the player's arm, the levels' parent, the managers and
// the game screen's UI, with the values of assets/scenes/game.json.
#include <string>
#include <vector>

#include "content/data/GameSceneSettings.h"
#include "content/scene/GameUi.h"

namespace content {

constexpr int kGameSceneIndex = 1;

/// Builds into the active scene. `levels` are the registered level template names, in template order.
/// Returns the game screen's UI, for the screens built beside it.
GameUi buildGameScene(const GameSceneSettings& settings, const std::vector<std::string>& levels);

}  // namespace content
