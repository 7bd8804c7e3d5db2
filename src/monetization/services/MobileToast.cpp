#include "monetization/services/MobileToast.h"

#include "platform/services/Toast.h"

void MobileToast::Show(const std::string& message, bool isLong) {
    try {
        pl::Toast::show(message, isLong ? pl::ToastLength::Long : pl::ToastLength::Short);
    } catch (...) {
        // A toast is a courtesy; failing to show one must not disturb the caller.
    }
}
