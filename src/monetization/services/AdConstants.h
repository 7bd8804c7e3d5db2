#pragma once
// The monetization switches kept in stored preferences, and the live reachability query.
// Nothing is cached: every member reads afresh. Main thread.
#include "monetization/services/AdTypes.h"

class AdConstants {
public:
    AdConstants() = delete;

    /// Verbose monetization logging: always in the development environment (--dev), otherwise
    /// exactly when the stored "UseLogs" is 1.
    static bool UseLogs();
    /// Asks the device at every call: true when any route is reported. Contacts no server.
    static bool InternetAvailable();
    /// The stored "PrivacyPolicy" is 1.
    static bool PolicyAccepted();
    /// Stores "PrivacyPolicy" = 1 and saves at once.
    static void AcceptPolicy();
    /// Shows the short toast "Logs Enabled", stores "UseLogs" = 1 and saves at once.
    static void EnableLogs();
    /// Google's public sample ad unit of `format`; null for a format without one (RewardedInt).
    static const char* GetAdmobTestID(AdFormat format);
};
