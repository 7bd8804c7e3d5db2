#pragma once
// The game's clips: the humanoid ones in the order of the game's animation types (Idle first, the one a
// fresh character plays), and the punching arm's (StopAnim first).

namespace content {

/// Registers them with the animator. Call at start-up, before any character is built.
void registerGameClips();

}  // namespace content
