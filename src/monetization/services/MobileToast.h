#pragma once
// A short or long toast over the app. Main thread.
#include <string>

class MobileToast {
public:
    MobileToast() = delete;
    /// Nothing is shown when no activity is current; never fails, logs nothing.
    static void Show(const std::string& message, bool isLong);
};
