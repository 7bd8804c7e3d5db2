#pragma once
// Class-wide state registers here how to return to its start state; Engine shutdown runs them all,
// so every test and headless run begins like a fresh process.
#include <functional>

namespace pl {

class Reset {
public:
    /// Returns true so it can initialise a namespace-scope constant at static-init time.
    static bool add(std::function<void()> resetToStart);
    static void all();
};

}  // namespace pl
