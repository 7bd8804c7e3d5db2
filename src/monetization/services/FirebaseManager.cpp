/*
 * Firebase starts as a chain of callbacks that changes threads. The dependency check's worker
 * sends the consent, enables analytics and sets the Remote Config defaults; from then on each step
 * is queued through ThreadDispatcher, so fetching, judging and activating run on the main thread.
 * The typed getters can be called at any stage and choose between live, stored and default values
 * by isConfigReady. The consent and hasInitialized are atomic because both threads use them;
 * gServed, gLastFetch and isConfigReady are plain and must stay on the main thread.
 */
#include "monetization/services/FirebaseManager.h"

#include <chrono>
#include <cstdint>
#include <ctime>

#include "monetization/ads/StoredRemoteSettings.h"
#include "monetization/consent/ConsentReport.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/SdkThreads.h"
#include "platform/store/Prefs.h"

namespace {
// Written on the main thread, read by the dependency check's worker.
std::atomic<bool> gConsentGranted{false};
FirebaseManager::ServedValues gServed;
pl::RemoteFetchInfo gLastFetch;

// "AdTimer" becomes "Remote_AdTimer". The name carries no type and the three getters share it, so
// a key should be read through one getter type throughout.
std::string cacheKey(std::string_view key) { return "Remote_" + std::string(key); }

void noteServed(std::string_view key, std::string_view value, RemoteValueSource source) {
    // The map's transparent comparison lets find take the string_view directly; a std::string key
    // is built just for the first serving, and later ones overwrite the value and source.
    auto it = gServed.find(key);
    if (it == gServed.end()) it = gServed.emplace(std::string(key), FirebaseManager::ServedValue{}).first;
    it->second.value = value;
    it->second.source = source;
}

const char* trueFalse(bool value) { return value ? "true" : "false"; }

// The invariant culture's general date-time form, in UTC: "06/07/2024 15:04:05".
std::string dateTimeText(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    // With a four-digit year the text has 19 characters, so it fits with its terminator.
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &utc);
    return text;
}
}  // namespace

const bool FirebaseManager::kResetRegistered = pl::Reset::add(&FirebaseManager::ResetToStart);

void FirebaseManager::ResetToStart() {
    pl::SdkThreads::stopAll();  // a dependency answer in flight would set the flag again
    hasInitialized = false;
    isConfigReady = false;
    gConsentGranted = false;
    gServed.clear();
    gLastFetch = {};
}

void FirebaseManager::Initialize(bool consentGranted) {
    // Stored before the check starts, so the worker's SendConsent finds it. An UpdateConsentStatus
    // call before the answer arrives replaces it.
    gConsentGranted = consentGranted;
    pl::FirebaseApp::setLogLevel(AdConstants::UseLogs() ? pl::FirebaseLogLevel::Info : pl::FirebaseLogLevel::Error);
    MonetizationLogger::Log("Initializing Firebase...");
    hasInitialized = false;
    InitFirebase();
}

void FirebaseManager::InitFirebase() {
    // The continuation stays on the Firebase worker thread; it only touches thread-safe state.
    pl::FirebaseApp::checkAndFixDependenciesAsync([](pl::DependencyStatus status) {
        // Any other status ends the chain here: isConfigReady stays false, and the getters go on
        // serving stored values or defaults.
        if (status != pl::DependencyStatus::Available) return;
        // Must come before SendConsent, which does nothing while the flag is false. The consent in
        // turn goes out before analytics collection is enabled.
        hasInitialized = true;
        SendConsent();
        InitAnalytics();
        InitRemoteConfig();
    });
}

void FirebaseManager::InitAnalytics() {
    pl::Log::line("Enabling firebase Analytics");
    pl::FirebaseAnalytics::setAnalyticsCollectionEnabled(true);
}

void FirebaseManager::InitRemoteConfig() {
    pl::Log::line("Enabling firebase RemoteConfig");
    pl::RemoteConfig::setDefaultsAsync({}, [] { ThreadDispatcher::Enqueue(&FirebaseManager::FetchDataAsync); });
}

void FirebaseManager::FetchDataAsync() {
    pl::Log::line("RemoteConfig Fetching remote data...");
    pl::RemoteConfig::fetchAsync(
        0, [](bool completed) { ThreadDispatcher::Enqueue([completed] { FetchComplete(completed); }); });
}

void FirebaseManager::FetchComplete(bool fetchCompleted) {
    if (!fetchCompleted) {
        pl::Log::line("RemoteConfig Retrieval hasn't finished.");
        return;
    }
    // Kept before the status is judged, so LastFetch also shows a fetch that completed without
    // success.
    gLastFetch = pl::RemoteConfig::info();
    const pl::RemoteFetchInfo& info = gLastFetch;
    if (info.lastFetchStatus != pl::FetchStatus::Success) {
        pl::Log::line(std::string("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : ") +
                      pl::nameOf(info.lastFetchStatus));
        return;
    }
    pl::RemoteConfig::activateAsync([](bool) { ThreadDispatcher::Enqueue(&FirebaseManager::OnActivated); });
}

void FirebaseManager::OnActivated() {
    // From here on the getters return live values and overwrite their stored copies.
    isConfigReady = true;
    pl::Log::line("RemoteConfig data loaded and ready for use. Last fetch time " +
                  dateTimeText(pl::RemoteConfig::info().fetchTime) + ".");
    ParseData(pl::RemoteConfig::getValue(kAdsSettingsKey).stringValue);
}

void FirebaseManager::ParseData(const std::string& json) {
    // A key absent on the service reads as an empty text, so this also leaves the current settings
    // record untouched.
    if (json.size() <= 2) return;
    AdsRemoteSettings settings;
    std::vector<std::string> problems;
    // Parsing fills a local record, so a rejected text cannot leave the shared one half changed.
    // Problems can be listed on success too; those fields keep their defaults and the rest is
    // applied.
    if (!pl::Settings::readLenientText(json, settings, problems)) {
        for (const std::string& problem : problems) pl::Log::line("RemoteConfig AdsSettings dropped : " + problem);
        return;
    }
    for (const std::string& problem : problems) pl::Log::line("RemoteConfig AdsSettings default kept : " + problem);
    StoredRemoteSettings::Set(settings);
    AnalyticsManager::ReportAdsRemoteConfig(json);
    pl::Log::line(json);
}

std::string FirebaseManager::GetRemoteValueString(std::string_view key, std::string_view defaultValue) {
    const std::string cached = cacheKey(key);
    if (isConfigReady) {
        std::string value = pl::RemoteConfig::getValue(key).stringValue;
        pl::Prefs::setString(cached, value);
        noteServed(key, value, RemoteValueSource::Fetched);
        return value;
    }
    // With nothing stored for "AdTimer", the first read before activation stores and returns the
    // caller's default, noted as Default. The next such read finds that entry and is noted as
    // Stored, even in the same launch, and a different default passed then has no effect.
    if (pl::Prefs::hasKey(cached)) {
        std::string value = pl::Prefs::getString(cached);
        noteServed(key, value, RemoteValueSource::Stored);
        return value;
    }
    pl::Prefs::setString(cached, defaultValue);
    noteServed(key, defaultValue, RemoteValueSource::Default);
    return std::string(defaultValue);
}

int FirebaseManager::GetRemoteValueInteger(std::string_view key, int defaultValue) {
    const std::string cached = cacheKey(key);
    if (isConfigReady) {
        // Going through unsigned keeps the low 32 bits and then reads them as signed: 4294967301
        // gives 5, and 3000000000 gives -1294967296.
        const int value = static_cast<int32_t>(static_cast<uint64_t>(pl::RemoteConfig::getValue(key).longValue()));
        pl::Prefs::setInt(cached, value);
        noteServed(key, std::to_string(value), RemoteValueSource::Fetched);
        return value;
    }
    if (pl::Prefs::hasKey(cached)) {
        const int value = pl::Prefs::getInt(cached, defaultValue);
        noteServed(key, std::to_string(value), RemoteValueSource::Stored);
        return value;
    }
    pl::Prefs::setInt(cached, defaultValue);
    noteServed(key, std::to_string(defaultValue), RemoteValueSource::Default);
    return defaultValue;
}

bool FirebaseManager::GetRemoteValueBoolean(std::string_view key, bool defaultValue) {
    const std::string cached = cacheKey(key);
    if (isConfigReady) {
        const bool value = pl::RemoteConfig::getValue(key).booleanValue();
        // Each live read refreshes the stored copy: a switch turned off on the service replaces a
        // stored 1 with 0, and the next launch reads false until its own activation.
        pl::Prefs::setInt(cached, value ? 1 : 0);
        noteServed(key, trueFalse(value), RemoteValueSource::Fetched);
        return value;
    }
    if (pl::Prefs::hasKey(cached)) {
        const bool value = pl::Prefs::getInt(cached, 0) == 1;
        noteServed(key, trueFalse(value), RemoteValueSource::Stored);
        return value;
    }
    pl::Prefs::setInt(cached, defaultValue ? 1 : 0);
    noteServed(key, trueFalse(defaultValue), RemoteValueSource::Default);
    return defaultValue;
}

// Returns the live map, not a copy: later getter calls change what the reference shows, and
// ResetToStart empties it.
const FirebaseManager::ServedValues& FirebaseManager::Served() { return gServed; }
const pl::RemoteFetchInfo& FirebaseManager::LastFetch() { return gLastFetch; }

void FirebaseManager::UpdateConsentStatus(bool granted) {
    // The consent is written before SendConsent tests hasInitialized, while the worker sets that
    // flag before reading the consent. With these sequentially consistent atomics, at least one of
    // the two calls sends the new value.
    gConsentGranted = granted;
    SendConsent();
}

void FirebaseManager::SendConsent() {
    if (!hasInitialized) return;
    // Read once, so the four consent types and the report agree even if the other thread changes
    // the value meanwhile.
    const bool granted = gConsentGranted;
    const auto status = granted ? pl::ConsentStatus::Granted : pl::ConsentStatus::Denied;
    pl::FirebaseAnalytics::setConsent({{pl::ConsentType::AdStorage, status},
                                       {pl::ConsentType::AnalyticsStorage, status},
                                       {pl::ConsentType::AdUserData, status},
                                       {pl::ConsentType::AdPersonalization, status}});
    ConsentReport::SentToFirebase(granted);
}
