#pragma once
// The phone's toast: a short message over the app for 2 s (short) or 3.5 s (long); a toast shown while
// another is up waits for it, as on Android; drawn by a ToastView over the game. Needs a current
// activity: headless, nothing is shown.
// Main thread.
#include <string>
#include <vector>

namespace pl {

enum class ToastLength { Short, Long };

struct ToastRecord {
    std::string message;
    ToastLength length = ToastLength::Short;
    double shownAt = 0;  ///< real seconds since start
    double hideAt = 0;
};

class Toast {
public:
    static void show(std::string message, ToastLength length);
    /// Every toast shown since start, oldest first.
    static const std::vector<ToastRecord>& history();
    /// The toast on screen now, or null.
    static const ToastRecord* onScreen();

    static constexpr double kShortSeconds = 2.0;
    static constexpr double kLongSeconds = 3.5;
};

}  // namespace pl
