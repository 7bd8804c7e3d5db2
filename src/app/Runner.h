#pragma once
// Boots the engine from the command line's options, runs the frame loop and shuts down cleanly.
#include "app/CommandLine.h"

namespace app {

/// Exit code when stored values could not be saved before the end.
constexpr int kExitUnsaved = 3;

/// The process exit code: 0, 1 when --autoplay did not win its levels, 2 for bad input, kExitUnsaved,
/// or 128 + the signal's number when a signal ended the game.
int run(const Options& options);

}  // namespace app
