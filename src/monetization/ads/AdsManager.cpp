#include "monetization/ads/AdsManager.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdNetworkBase.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"
#include "platform/services/MonetizationHelper.h"
#include "platform/services/UserMessagingPlatform.h"
#include "platform/store/Prefs.h"

namespace {
std::optional<AdsRemoteSettings> gRemoteSettings;
RemoteValueSource gRemoteSource = RemoteValueSource::Default;
const bool kRegistered = pl::Reset::add([] {
    gRemoteSettings.reset();
    AdsManager::Instance.reset();
});

const char* trueFalse(bool value) { return value ? "True" : "False"; }
}  // namespace

AdsRemoteSettings& AdsManager::RemoteSettings() {
    if (gRemoteSettings) return *gRemoteSettings;
    AdsRemoteSettings record;
    gRemoteSource = RemoteValueSource::Default;
    if (pl::Prefs::hasKey(kRemoteValuesKey)) {
        const std::string text = pl::Prefs::getString(kRemoteValuesKey);
        std::vector<std::string> problems;
        if (!pl::Settings::readLenientText(text, record, problems)) {
            // Kept as stored: the next remote write replaces it; until then the defaults serve.
            for (const std::string& problem : problems)
                pl::Log::line("Local RemoteValues unreadable, defaults in force : " + problem);
        } else {
            gRemoteSource = RemoteValueSource::Stored;
            pl::Log::line("Local RemoteValues : " + text);
            for (const std::string& problem : problems) pl::Log::line("Local RemoteValues default kept : " + problem);
        }
    } else {
        const std::string text = pl::Json::write(record);
        pl::Prefs::setString(kRemoteValuesKey, text);
        pl::Log::line("Local RemoteValues : " + text);
    }
    return gRemoteSettings.emplace(record);
}

void AdsManager::SetRemoteSettings(const AdsRemoteSettings& value) {
    const std::string text = pl::Json::write(value);
    gRemoteSettings = value;
    gRemoteSource = RemoteValueSource::Fetched;
    pl::Prefs::setString(kRemoteValuesKey, text);
    pl::Log::line("Cloud RemoteValues : " + text);
}

std::optional<RemoteValueSource> AdsManager::RemoteSettingsSource() {
    if (!gRemoteSettings) return std::nullopt;
    return gRemoteSource;
}

void AdsManager::Awake() {
    if (Instance && Instance.get() != this) {
        pl::destroy(&gameObject());
        return;
    }
    Instance = this;
    gameObject().dontDestroyOnLoad();
    pl::Log::setEnabled(AdConstants::UseLogs());
}

void AdsManager::Start() {
    // The desktop window keeps the screen awake already (SDL holds the screen saver off).
    ThreadDispatcher::Initialize();
}

void AdsManager::Initialize_AdNetworks() {
    if (Initialized) {
        MonetizationLogger::LogError(std::string("Ads v") + Version + " already Initialized");
        return;
    }
    Initialized = true;
    startRoutine(Initialize_Routine());
    MonetizationLogger::Log(std::string("Initializing Ads v") + Version);
}

pl::Routine AdsManager::Initialize_Routine() {
    pl::Wait::Awaiter wait = pl::Wait::realtime(1);
    if (!AdConstants::InternetAvailable()) co_await WaitForInternet(wait);
    co_await wait;
    FirebaseManager::Initialize();
    co_await wait;
    co_await Gather_Consent();
    ApplyConsentSettings();
    co_await wait;
    MaxShouldInitialize();
    Applovin->Initialize();
    co_await wait;
    if (Admob) Admob->Initialize();
    co_await wait;
    ReportAnalytics();
}

pl::Routine AdsManager::WaitForInternet(pl::Wait::Awaiter wait) {
    do {
        co_await wait;
    } while (!AdConstants::InternetAvailable());
}

bool AdsManager::MaxShouldInitialize() {
    OnMaxBannerLoaded = [this] { BannerToMax(); };
    OnMaxBannerFailed = [this] {
        Applovin->HideBanner();
        if (!Admob) return;
        if (BannerStatus)
            Admob->ShowBanner();
        else
            Admob->HideBanner();
    };
    return true;
}

void AdsManager::BannerToMax() {
    if (Admob) Admob->HideBanner();
    if (BannerStatus)
        Applovin->ShowBanner();
    else
        Applovin->HideBanner();
}

bool AdsManager::AdmobDependency() {
    OnAdmobBannerFailed = [this] { BannerToMax(); };
    return true;
}

void AdsManager::ReportAnalytics() {
    // The consent facts as the consent controller stores them.
    const bool isPersonalized = pl::Prefs::getInt("UMP_isPersonalized", 1) == 1;
    const bool isEurArea = pl::Prefs::getInt("UMP_isEurArea", 0) == 1;
    MonetizationLogger::Log(std::string("isPersonalized = ") + trueFalse(isPersonalized) +
                            ", isEurArea = " + trueFalse(isEurArea));
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "PersonalizedAds", trueFalse(isPersonalized),
                                         pl::nameOf(pl::UserMessagingPlatform::consentStatus())});
    const std::string appVersion = pl::Application::version();
    if (pl::Prefs::getString(kAppVersionKey) != appVersion) {
        pl::Prefs::setString(kAppVersionKey, appVersion);
        AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "Version", Version});
    }
}

bool AdsManager::isFirstLaunch() {
    if (pl::Prefs::hasKey(kFirstLaunchKey)) return false;
    pl::Prefs::setInt(kFirstLaunchKey, 1);
    return true;
}

void AdsManager::VisitPrivacyPolicy() {
    AppOpenTimer = pl::Time::time() + static_cast<float>(NextAppOpenDelay);
    if (PrivacyPolicy.empty())
        MobileToast::Show("PrivacyPolicy is missing!", false);
    else
        pl::Application::openURL(PrivacyPolicy);
}

float AdsManager::Ram() {
    if (RamSize < 0) {
        const float megabytes = static_cast<float>(pl::Application::systemMemoryMB());
        RamSize = std::ceil(megabytes / 102.4f) / 10.f;
    }
    return RamSize;
}

std::optional<std::string> AdsManager::GetAdvertisingID() {
    try {
        return pl::MonetizationHelper::getAdvertisingId();
    } catch (...) {
        return std::nullopt;
    }
}
