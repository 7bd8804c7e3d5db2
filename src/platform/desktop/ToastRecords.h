#pragma once
// What the desktop phone's toast showed: drawn by a ToastView over the game, read by tests. Main thread.
#include <string>
#include <vector>

#include "platform/services/Toast.h"

namespace pl {

struct ToastRecord {
    std::string message;
    ToastLength length = ToastLength::Short;
    double shownAt = 0;  ///< real seconds since start
    double hideAt = 0;
};

class ToastRecords {
public:
    /// Every toast shown since start, oldest first.
    static const std::vector<ToastRecord>& history();
    /// The toast on screen now, or null.
    static const ToastRecord* onScreen();
};

}  // namespace pl
