#include "app/QuitSignals.h"

#include <signal.h>

#include <atomic>

#include "platform/store/BoundedFile.h"

namespace app {
namespace {

constexpr int kQuitSignals[] = {SIGINT, SIGTERM, SIGHUP};
std::atomic<int> gSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");

void onQuitSignal(int signal) { gSignal.store(signal); }

void setHandler(int signal, void (*handler)(int), int flags) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = flags;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

void installQuitSignals() {
    gSignal = 0;
    // SA_RESETHAND: a second signal finds the default action, for a quit that hangs. No SA_RESTART: a call
    // blocked on a pipe or a lock returns, so the first signal ends the run instead of waiting on it.
    for (int signal : kQuitSignals) setHandler(signal, onQuitSignal, SA_RESETHAND);
    setHandler(SIGPIPE, SIG_IGN, 0);
    pl::setReadInterruption([] { return quitSignal() != 0; });
}

void restoreQuitSignals() {
    for (int signal : kQuitSignals) setHandler(signal, SIG_DFL, 0);
}

int quitSignal() { return gSignal.load(); }

}  // namespace app
