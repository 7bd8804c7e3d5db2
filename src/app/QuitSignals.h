#pragma once
// SIGINT, SIGTERM and SIGHUP ask the game to quit as its own quit does, so stored values are saved and
// services stopped; a second one ends the process at once. A read waiting on a pipe (`--profile <(...)`)
// ends at the first one. SIGPIPE is ignored: a closed stdout
// (`punchline ... | head`) only fails the writes to it.
namespace app {

/// Installs the handlers; call before the store opens.
void installQuitSignals();
/// Puts the default handlers back, for work that never checks quitSignal().
void restoreQuitSignals();
/// The number of the signal that asked to quit, or 0.
int quitSignal();

}  // namespace app
