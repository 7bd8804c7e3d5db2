#pragma once
// The game scene's standby overlay: a light veil with a line of text over the whole screen, letting
// presses through to the game.
namespace pl {
class Transform;
}

namespace content {

/// Builds it last under `canvas`, so it lies over the rest of the game's UI.
void buildAppOpenStandby(pl::Transform& canvas);

}  // namespace content
