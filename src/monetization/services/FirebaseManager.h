#pragma once
// Starts the Firebase SDKs, fetches and activates Remote Config once per launch, hands the advertising
// settings on, and serves remote values to the game through typed getters that keep the last value
// served of each key in stored preferences under "Remote_" + key. So a read works at any moment: the
// live value once activated, else what an earlier launch stored, else the caller's default.
#include <atomic>
#include <map>
#include <string>
#include <string_view>

#include "monetization/services/RemoteValueSource.h"
#include "platform/services/RemoteConfig.h"

class FirebaseManager {
public:
    FirebaseManager() = delete;

    /// The dependency check reported the dependencies available in this launch. Set on a worker thread.
    static inline std::atomic<bool> hasInitialized{false};
    /// The fetched values have been activated in this launch; never set back. Main thread.
    static inline bool isConfigReady = false;

    /// Remote keys the program reads.
    static constexpr const char* kAdsSettingsKey = "AdsSettings";    ///< AdsRemoteSettings JSON
    static constexpr const char* kLevelOrderKey = "lvl_order_test";  ///< the level order's JSON
    static constexpr const char* kAdTimerKey = "AdTimer";            ///< the interstitial delay table's JSON

    /// Main thread, once per launch (the ads start-up): sets the SDK log level from UseLogs and starts the
    /// chain: dependency check, consent, analytics, Remote Config defaults, fetch, activation.
    /// `consentGranted` is the consent stored so far: the chain hands it on unless newer comes first.
    static void Initialize(bool consentGranted);
    static void InitFirebase();
    static void InitAnalytics();
    static void InitRemoteConfig();
    static void FetchDataAsync();
    /// Judges the ended fetch and activates it. Main thread.
    static void FetchComplete(bool fetchCompleted);
    /// Reads an "AdsSettings" text into the shared remote settings record and reports it; texts of at most two
    /// characters ("{}") are ignored, unreadable ones dropped.
    static void ParseData(const std::string& json);

    /// Typed remote reads, main thread. Missing on the service once activated: "", 0, false (served and
    /// stored like any value; the default no longer plays a part).
    static std::string GetRemoteValueString(std::string_view key, std::string_view defaultValue);
    /// The remote 64-bit value's low 32 bits.
    static int GetRemoteValueInteger(std::string_view key, int defaultValue);
    /// Stored as 1 or 0; a stored value reads true exactly when it is 1.
    static bool GetRemoteValueBoolean(std::string_view key, bool defaultValue);

    /// A key's last value served in this launch, as text (a boolean as "true" or "false"), and its source.
    struct ServedValue {
        std::string value;
        RemoteValueSource source = RemoteValueSource::Default;
    };
    using ServedValues = std::map<std::string, ServedValue, std::less<>>;
    /// Every key the typed getters have served in this launch. Main thread.
    static const ServedValues& Served();
    /// The fetch information FetchComplete last judged; Pending before any. Main thread.
    static const pl::RemoteFetchInfo& LastFetch();

    /// The consent applied: all four consent types granted or all denied. Handed to Firebase Analytics at
    /// once when the dependencies are available, else by the dependency check when it finds them so.
    static void UpdateConsentStatus(bool granted);

private:
    /// Hands Firebase Analytics the latest consent, when the dependencies are available. Any thread.
    static void SendConsent();
    static void OnActivated();
    static void ResetToStart();
    static const bool kResetRegistered;
};
