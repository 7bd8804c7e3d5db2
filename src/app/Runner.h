#pragma once
// Boots the engine from the command line's options, runs the frame loop and shuts down cleanly.
#include "app/CommandLine.h"

namespace app {

/// The process exit code.
int run(const Options& options);

}  // namespace app
