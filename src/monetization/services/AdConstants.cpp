/*
 * Reads and writes two stored integer flags, reports whether the device has a route, and maps ad
 * formats to sample unit ids. A flag is on only when it equals 1, and a missing key reads as 0, so
 * both start off.
 */
#include "monetization/services/AdConstants.h"

#include "monetization/services/MobileToast.h"
#include "platform/core/Application.h"
#include "platform/services/Connectivity.h"
#include "platform/store/Prefs.h"

// In the development environment the first test decides, and the stored flag is not read.
bool AdConstants::UseLogs() { return pl::Application::isDev() || pl::Prefs::getInt("UseLogs", 0) == 1; }

bool AdConstants::InternetAvailable() {
    return pl::Connectivity::reachability() != pl::NetworkReachability::NotReachable;
}

bool AdConstants::PolicyAccepted() { return pl::Prefs::getInt("PrivacyPolicy", 0) == 1; }

void AdConstants::AcceptPolicy() {
    pl::Prefs::setInt("PrivacyPolicy", 1);
    pl::Prefs::save();
}

void AdConstants::EnableLogs() {
    MobileToast::Show("Logs Enabled", false);
    pl::Prefs::setInt("UseLogs", 1);
    pl::Prefs::save();
}

const char* AdConstants::GetAdmobTestID(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
        case AdFormat::MREC: return "ca-app-pub-3940256099942544/6300978111";
        case AdFormat::Interstitial: return "ca-app-pub-3940256099942544/1033173712";
        case AdFormat::Rewarded: return "ca-app-pub-3940256099942544/5224354917";
        case AdFormat::AppOpen: return "ca-app-pub-3940256099942544/9257395921";
        case AdFormat::NativeAd: return "ca-app-pub-3940256099942544/2247696110";
        // RewardedInt and values outside the enumeration end here, so callers must handle null.
        default: return nullptr;
    }
}
