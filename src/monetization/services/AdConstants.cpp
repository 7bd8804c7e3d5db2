#include "monetization/services/AdConstants.h"

#include "monetization/services/MobileToast.h"
#include "platform/core/Application.h"
#include "platform/services/Connectivity.h"
#include "platform/store/Prefs.h"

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
