/*
 * Starts the monetization layer in a fixed order and then answers the requests for full-screen
 * ads. A request passes its checks in turn, the first that fails gives the logged reason, and the
 * first network with an ad ready serves it after the gates are pushed. The two gates are points on
 * the game clock that every push sets anew from the current time. OnRewardComplete carries the
 * reward from the request to InvokeReward. Applovin is used without a null check and so has to be
 * set in the scene, while Admob may be null.
 */
#include "monetization/ads/AdsManager.h"

#include <cmath>
#include <optional>
#include <string>

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/AdsDecisions.h"
#include "monetization/ads/RemoteShowAds.h"
#include "monetization/ads/StoredRemoteSettings.h"
#include "monetization/consent/AdmobConsentController.h"
#include "monetization/consent/ConsentApplier.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/OwnScreens.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"
#include "platform/services/Browser.h"
#include "platform/services/MonetizationHelper.h"
#include "platform/services/UserMessagingPlatform.h"
#include "platform/store/Prefs.h"

namespace {
// Lets go of the static reference on a reset, so that the next manager to wake can take its place.
const bool kAdsManagerReset = pl::Reset::add([] { AdsManager::Instance.reset(); });

const char* capitalTrueFalse(bool value) { return value ? "True" : "False"; }

// Full-screen requests read the remote switches; without them nothing full-screen is shown.
const RemoteShowAds* switches() {
    // A missing switch object counts as ads off: showAds() then returns false and the request is
    // refused.
    if (!RemoteShowAds::instance) MonetizationLogger::LogError("RemoteShowAds missing: full-screen ad refused");
    return RemoteShowAds::instance.get();
}
bool showAds() {
    const RemoteShowAds* s = switches();
    return s && s->ShowAds;
}
}  // namespace

void AdsManager::Awake() {
    // A second manager, for example from a scene loaded again, removes its whole game object and
    // returns before it touches Instance or the log switch.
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

// Start-up, in the order of its steps.

void AdsManager::Initialize_AdNetworks() {
    if (Initialized) {
        MonetizationLogger::LogError(std::string("Ads v") + Version + " already Initialized");
        return;
    }
    // Set before the routine starts, not when it ends, so a second call during the long waits is
    // turned away too.
    Initialized = true;
    // The watch runs while the routine waits for a network.
    if (InternetPanel) InternetPanel->Initialize();
    startRoutine(Initialize_Routine());
    MonetizationLogger::Log(std::string("Initializing Ads v") + Version);
}

pl::Routine AdsManager::Initialize_Routine() {
    // The same one-second wait is used for all five pauses below, so even with a network at hand
    // and an instant consent step the report comes about five seconds after the start.
    pl::Wait::Awaiter wait = pl::Wait::realtime(1);
    if (!AdConstants::InternetAvailable()) co_await WaitForInternet(wait);
    co_await wait;
    // Firebase hands its analytics an earlier launch's answer, else denied, until the consent below is applied.
    FirebaseManager::Initialize(ConsentApplier::StartupConsent());
    co_await wait;
    co_await Gather_Consent();
    // Comes before either network is initialized, so that both start with the consent facts
    // already handed on.
    ApplyConsentSettings();
    co_await wait;
    // The banner hand-over handlers go in before MAX starts, so they are in place for its first
    // banner events.
    MaxShouldInitialize();
    Applovin->Initialize();
    co_await wait;
    if (Admob) Admob->Initialize();
    co_await wait;
    ReportAnalytics();
}

pl::Routine AdsManager::WaitForInternet(pl::Wait::Awaiter wait) {
    // Waits once before looking again, then checks connectivity once per wait; there is no limit
    // on the number of tries.
    do {
        co_await wait;
    } while (!AdConstants::InternetAvailable());
}

pl::Routine AdsManager::Gather_Consent() {
    // The handlers are installed before Gather is awaited, because the form can come due while it
    // runs. The first one holds a reference that it tests on use, as the manager may be gone by
    // then; the second uses only static calls and needs none.
    if (ConsentSettings) {
        const pl::Ref<AdsManager> self = this;
        ConsentSettings->OnConsentFormDue = [self] {
            if (self) self->SetAppOpenAutoShow(false);
            ConsentApplier::AnswerDue();
            OwnScreens::Opening();
        };
        ConsentSettings->OnConsentFormClosed = [] {
            OwnScreens::NotOpened();  // a form that failed before it showed
            // The answer is applied before it is marked as handled, so that requests held back by
            // AnswerPending() are not let through ahead of it.
            ConsentApplier::ApplyLateAnswer();
            ConsentApplier::AnswerHandled();
        };
    }
    co_await ConsentApplier::Gather(ConsentSettings, TestAds, IsForFamily);
}

void AdsManager::ApplyConsentSettings() { ConsentApplier::Apply(); }

bool AdsManager::MaxShouldInitialize() {
    Banners.InstallMaxHandOver();
    return true;
}

bool AdsManager::AdmobDependency() {
    Banners.InstallAdmobHandOver();
    return true;
}

// Reports what was last sent to the receivers, or the consent controller's own facts when nothing
// has been sent in this launch.
void AdsManager::ReportAnalytics() {
    // What the receivers were sent in this launch: a late answer stored since reaches them only when applied.
    const ConsentApplier::Sent sent = ConsentApplier::LastSent().value_or(
        ConsentApplier::Sent{AdmobConsentController::isEurArea(), AdmobConsentController::isPersonalized()});
    const bool isPersonalized = sent.isPersonalized;
    const bool isEurArea = sent.isEurArea;
    MonetizationLogger::Log(std::string("isPersonalized = ") + capitalTrueFalse(isPersonalized) +
                            ", isEurArea = " + capitalTrueFalse(isEurArea));
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                        {"Monetization", "PersonalizedAds", capitalTrueFalse(isPersonalized),
                                         pl::nameOf(pl::UserMessagingPlatform::consentStatus())});
    const std::string appVersion = pl::Application::version();
    if (pl::Prefs::getString(kAppVersionKey) != appVersion) {
        // The key holds the app's version while the event carries the ads layer's Version. With
        // "1.2" stored and "1.3" running, one event goes out; the next launch finds "1.3" and
        // sends nothing.
        pl::Prefs::setString(kAppVersionKey, appVersion);
        AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "Version", Version});
    }
}

// Remote settings and stored state.

AdsRemoteSettings& AdsManager::RemoteSettings() { return StoredRemoteSettings::Get(); }
void AdsManager::SetRemoteSettings(const AdsRemoteSettings& value) { StoredRemoteSettings::Set(value); }
std::optional<RemoteValueSource> AdsManager::RemoteSettingsSource() { return StoredRemoteSettings::Source(); }

bool AdsManager::isFirstLaunch() {
    // The presence of the key decides, not its value, and asking writes it: a second call returns
    // false even within the same launch.
    if (pl::Prefs::hasKey(kFirstLaunchKey)) return false;
    pl::Prefs::setInt(kFirstLaunchKey, 1);
    return true;
}

// Banners and MREC.

void AdsManager::ShowBanner() { Banners.ShowBanner(); }
void AdsManager::HideBanner() { Banners.HideBanner(); }
void AdsManager::DestroyBanner() { Banners.DestroyBanner(); }
void AdsManager::RepositionBanner(int pos, BannerWidth width) { Banners.RepositionBanner(pos, width); }
int AdsManager::MaxBannerPos() const { return Banners.MaxBannerPos(); }
void AdsManager::ShowMREC() { Banners.ShowMREC(); }
void AdsManager::HideMREC() { Banners.HideMREC(); }
void AdsManager::DestroyMREC() { Banners.DestroyMREC(); }
void AdsManager::RepositionMREC(int newPos) { Banners.RepositionMREC(newPos); }
void AdsManager::HideAllBanners() { Banners.HideAllBanners(); }
void AdsManager::ResumeAllBanners() { Banners.ResumeAllBanners(); }

// Full-screen ads.

void AdsManager::ShowInterstitial(const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    // Without a pending reward InterstitialType() reports a plain Interstitial, and an earlier
    // request's reward cannot be granted by this ad.
    OnRewardComplete = nullptr;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial(Handler onReward, const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    OnRewardComplete = std::move(onReward);
    // With the timer at 0 the pacing check passes at any game time above 0; the switch, consent
    // and cover checks still apply.
    ResetInterstitialTime();
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
    if (!showAds()) return AdsDecisions::Refused(AdsRequest::Interstitial, AdsRefusal::AdsOff);
    if (ConsentApplier::AnswerPending())
        return AdsDecisions::Refused(AdsRequest::Interstitial, AdsRefusal::ConsentPending);
    // The log gets the time left: with the timer at 50 and the clock at 46.5, gateSeconds is 3.5.
    if (!ReadyForNextInterstitial())
        return AdsDecisions::Refused(AdsRequest::Interstitial, AdsRefusal::GateClosed,
                                     InterstitialTimer - pl::Time::time());
    if (FullScreenUp()) return AdsDecisions::Refused(AdsRequest::Interstitial, AdsRefusal::CoverUp);
    // Passing true lets the adapter ask for a load when it has nothing ready; the const queries
    // below pass false to avoid that. AdMob is asked only when MAX has no interstitial.
    if (Applovin->HasInterstitial(true)) {
        AdsDecisions::Shown(AdsRequest::Interstitial);
        ExtendAdsTime();
        Applovin->ShowInterstitial();
    } else if (Admob && Admob->HasInterstitial(true)) {
        AdsDecisions::Shown(AdsRequest::Interstitial);
        ExtendAdsTime();
        Admob->ShowInterstitial();
    } else {
        AdsDecisions::Refused(AdsRequest::Interstitial, AdsRefusal::NotLoaded);
    }
}

void AdsManager::ShowRewarded(Handler UserReward, const std::string& placementName) {
    if (!showAds()) return;
    if (!AdConstants::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    // Stored only after both checks, so a request turned away above leaves the pending reward and
    // the placement as they were.
    OnRewardComplete = std::move(UserReward);
    AnalyticsManager::PlacementName = placementName;
    if (Applovin->HasRewarded(true)) {
        ExtendAdsTime();
        Applovin->ShowRewardedAd();
    } else if (Applovin->HasInterstitial(true)) {
        // The interstitial stands in for the rewarded ad. The reward is already pending, so
        // InterstitialType() answers RewardedInt for it.
        ExtendAdsTime();
        Applovin->ShowInterstitial();
    } else if (Admob && Admob->HasRewarded(true)) {
        ExtendAdsTime();
        Admob->ShowRewardedAd();
    }
}

void AdsManager::InvokeReward() {
    // Cleared before the call, so a reward that asks for another ad cannot run twice.
    Handler reward = std::move(OnRewardComplete);
    // A moved-from std::function is in an unspecified state, so it has to be emptied explicitly.
    OnRewardComplete = nullptr;
    if (reward) reward();
}

AdFormat AdsManager::InterstitialType() const {
    return OnRewardComplete ? AdFormat::RewardedInt : AdFormat::Interstitial;
}

// Covers loading and pacing only. ShowInterstitial() can still refuse after a true here, because
// of the switch, a pending consent answer or an ad on screen.
bool AdsManager::HasInterstitial() const {
    return (Applovin->HasInterstitial(false) || (Admob && Admob->HasInterstitial(false))) && ReadyForNextInterstitial();
}

bool AdsManager::HasRewarded() const { return Applovin->HasRewarded(false) || (Admob && Admob->HasRewarded(false)); }

// Follows the choices of ShowRewarded: a MAX interstitial counts because it can stand in, an AdMob
// interstitial does not.
bool AdsManager::HasAnyRewarded() const {
    return Applovin->HasRewarded(false) || Applovin->HasInterstitial(false) || (Admob && Admob->HasRewarded(false));
}

// Pacing.

bool AdsManager::ReadyForNextInterstitial() const { return pl::Time::time() > InterstitialTimer; }

void AdsManager::ExtendInterstitialTime() { PushInterstitialGate("fullScreenAd"); }

void AdsManager::ResetInterstitialTime() {
    InterstitialTimer = 0;
    AdsDecisions::GatePushed(AdsGate::Interstitial, 0, "reset");
}

void AdsManager::ExtendAdsTime() {
    // When the switch object is missing, the app-open gate is pushed as well, the same as with
    // ShowAppOpen_AfterAd off.
    const RemoteShowAds* s = switches();
    if (!(s && s->ShowAppOpen_AfterAd)) PushAppOpenGate("fullScreenAd");
    ExtendInterstitialTime();
}

void AdsManager::ExtendAppOpenTime() { PushAppOpenGate("extended"); }

void AdsManager::PushInterstitialGate(std::string_view by) {
    // Read at each push, so a new remote value takes effect from the next push and leaves a
    // running gate alone.
    int delay = RemoteSettings().NextInterstitialDelay;
    if (delay < 0) {
        // Bad remote input: said once per value, then read as no gap.
        if (delay != warnedDelay_)
            MonetizationLogger::LogError("NextInterstitialDelay " + std::to_string(delay) + " is negative; read as 0");
        warnedDelay_ = delay;
        delay = 0;
    }
    // Counted from now, not added to the old timer: at 120 with a delay of 10 the gate ends at
    // 130, even if it stood later before.
    InterstitialTimer = pl::Time::time() + static_cast<float>(delay);
    AdsDecisions::GatePushed(AdsGate::Interstitial, delay, by);
}

void AdsManager::PushAppOpenGate(std::string_view by) {
    AppOpenTimer = pl::Time::time() + static_cast<float>(NextAppOpenDelay);
    AdsDecisions::GatePushed(AdsGate::AppOpen, NextAppOpenDelay, by);
}

bool AdsManager::FullScreenUp() const {
    auto up = [](const AdNetworkBase* network) {
        return network && (network->interstitialShowing || network->rewardedShowing);
    };
    return up(Applovin.get()) || up(Admob.get()) || Applovin->m_IsShowingAppOpenAd;
}

void AdsManager::SetAppOpenAutoShow(bool value) {
    // isFirstLaunch() stands first on purpose of its side effect: the installation is marked as
    // launched even when SkipFirstAppopen is off. The call that is skipped is dropped whether it
    // asked for true or false.
    if (isFirstLaunch() && SkipFirstAppopen) return;
    Applovin->ShowAppOpenOnLoad = value;
}

void AdsManager::OnAppStateChanged(pl::AdMobAppState) {}

void AdsManager::OnApplicationFocus(bool focus) {
    // Called for loss and gain of focus alike, ahead of the early return, so that OwnScreens sees
    // both halves of each change.
    const bool fromOwnScreen = OwnScreens::OnFocus(focus);
    if (!focus) return;
    if (fromOwnScreen) {
        // The game's own form or cover was in front, not another app: pushed as a privacy-policy visit is.
        PushAppOpenGate("ownScreen");
        return;
    }
    MonetizationLogger::Log("state change for Appopen");
    pl::Ref<AdsManager> self = this;
    // Runs later through the dispatcher, so the reference is tested again in case the manager has
    // been destroyed meanwhile.
    ThreadDispatcher::Enqueue([self] {
        if (self) self->ShowAppOpen();
    });
}

void AdsManager::ShowAppOpen() {
    if (!showAds()) return AdsDecisions::Refused(AdsRequest::AppOpen, AdsRefusal::AdsOff);
    if (IsForFamily) return AdsDecisions::Refused(AdsRequest::AppOpen, AdsRefusal::ForFamily);
    if (ConsentApplier::AnswerPending()) return AdsDecisions::Refused(AdsRequest::AppOpen, AdsRefusal::ConsentPending);
    MonetizationLogger::Log("Trying to show Appopen");
    if (pl::Time::time() <= AppOpenTimer)
        return AdsDecisions::Refused(AdsRequest::AppOpen, AdsRefusal::GateClosed, AppOpenTimer - pl::Time::time());
    // Pushed before it is known whether an ad is ready, so a failed attempt uses up the delay too:
    // at 30 with a delay of 5, the next attempt has to come after 35. The refusals above leave the
    // gate as it was.
    PushAppOpenGate("appOpenAttempt");
    // The adapter still starts a load when none is ready.
    if (FullScreenUp())
        AdsDecisions::Refused(AdsRequest::AppOpen, AdsRefusal::CoverUp);
    else if (!Applovin->formatState(AdFormat::AppOpen).loaded)
        AdsDecisions::Refused(AdsRequest::AppOpen, AdsRefusal::NotLoaded);
    else
        AdsDecisions::Shown(AdsRequest::AppOpen);
    Applovin->ShowAppOpen();
}

// Other.

void AdsManager::VisitPrivacyPolicy() {
    // Opening the browser can take the focus away. With the gate pushed first, the app-open
    // request made on return is refused while the delay still runs.
    PushAppOpenGate("privacyPolicy");
    if (PrivacyPolicy.empty())
        MobileToast::Show("PrivacyPolicy is missing!", false);
    else
        pl::Browser::openURL(PrivacyPolicy);
}

float AdsManager::Ram() {
    if (RamSize < 0) {
        const float megabytes = static_cast<float>(pl::Application::systemMemoryMB());
        // Dividing by 102.4 gives tenths of a GB, which are rounded up: 7900 MB is 77.1 tenths, so
        // 78, and the result is 7.8. The negative start value marks "not measured", so later calls
        // skip this.
        RamSize = std::ceil(megabytes / 102.4f) / 10.f;
    }
    return RamSize;
}

std::optional<std::string> AdsManager::GetAdvertisingID() {
    // Any exception from the platform call becomes an empty result, so callers need to handle only
    // the missing id.
    try {
        return pl::MonetizationHelper::getAdvertisingId();
    } catch (...) {
        return std::nullopt;
    }
}
