#pragma once
// The phone's toast: a short message over the app for 2 s (short) or 3.5 s (long); a toast shown while
// another is up waits for it, as on Android. Needs a current activity: headless, nothing is shown.
// Main thread.
#include <string>

namespace pl {

enum class ToastLength { Short, Long };

class Toast {
public:
    static void show(std::string message, ToastLength length);

    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;
};

}  // namespace pl
