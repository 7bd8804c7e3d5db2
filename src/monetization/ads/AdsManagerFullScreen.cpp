// The ads manager's interstitial, rewarded and app-open requests, with their pacing gates.
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/RemoteShowAds.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Time.h"

namespace {
// Full-screen requests read the remote switches; without them nothing full-screen is shown.
const RemoteShowAds* switches() {
    if (!RemoteShowAds::instance) MonetizationLogger::LogError("RemoteShowAds missing: full-screen ad refused");
    return RemoteShowAds::instance.get();
}
bool showAds() {
    const RemoteShowAds* s = switches();
    return s && s->ShowAds;
}
}  // namespace

void AdsManager::ShowInterstitial(const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    // Drops a reward left from an earlier request, so this ad grants nothing and InterstitialType
    // reports a plain Interstitial.
    OnRewardComplete = nullptr;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial(Handler onReward, const std::string& placementName) {
    AnalyticsManager::PlacementName = placementName;
    OnRewardComplete = std::move(onReward);
    // Zero lies behind the running game clock, so the gate lets this request through;
    // ExtendAdsTime closes it again if an ad is shown.
    InterstitialTimer = 0;
    ShowInterstitial();
}

void AdsManager::ShowInterstitial() {
    if (!showAds()) return;
    // Both refusals come before the networks are asked, because HasInterstitial(true) may start a
    // load. When neither network has an ad, the gate is left alone and the next request can try
    // again at once.
    if (!ReadyForNextInterstitial()) return;
    if (Applovin->HasInterstitial(true)) {
        ExtendAdsTime();
        Applovin->ShowInterstitial();
    } else if (Admob && Admob->HasInterstitial(true)) {
        ExtendAdsTime();
        Admob->ShowInterstitial();
    }
}

void AdsManager::ShowRewarded(Handler UserReward, const std::string& placementName) {
    if (!showAds()) return;
    if (!AdConstants::InternetAvailable()) {
        MobileToast::Show("Sorry, No Internet Connection!", true);
        return;
    }
    // Stored only after the checks above, so a refused request leaves an earlier pending reward as
    // it was.
    OnRewardComplete = std::move(UserReward);
    AnalyticsManager::PlacementName = placementName;
    if (Applovin->HasRewarded(true)) {
        ExtendAdsTime();
        Applovin->ShowRewardedAd();
    } else if (Applovin->HasInterstitial(true)) {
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
    // A moved-from std::function has an unspecified state, so it is emptied explicitly;
    // InterstitialType relies on that.
    OnRewardComplete = nullptr;
    if (reward) reward();
}

AdFormat AdsManager::InterstitialType() const {
    return OnRewardComplete ? AdFormat::RewardedInt : AdFormat::Interstitial;
}

bool AdsManager::HasInterstitial() const {
    return (Applovin->HasInterstitial(false) || (Admob && Admob->HasInterstitial(false))) && ReadyForNextInterstitial();
}

bool AdsManager::HasRewarded() const { return Applovin->HasRewarded(false) || (Admob && Admob->HasRewarded(false)); }

bool AdsManager::HasAnyRewarded() const {
    return Applovin->HasRewarded(false) || Applovin->HasInterstitial(false) || (Admob && Admob->HasRewarded(false));
}

bool AdsManager::ReadyForNextInterstitial() const { return pl::Time::time() > InterstitialTimer; }

void AdsManager::ExtendInterstitialTime() {
    // With a delay of 10, a show at 42 s sets the gate to 52, and the next interstitial needs a
    // clock reading above 52.
    InterstitialTimer = pl::Time::time() + static_cast<float>(RemoteSettings().NextInterstitialDelay);
}

void AdsManager::ResetInterstitialTime() { InterstitialTimer = 0; }

void AdsManager::ExtendAdsTime() {
    const RemoteShowAds* s = switches();
    // Missing switches count as ShowAppOpen_AfterAd off, so the app-open gate is pushed and
    // regaining focus after the ad does not bring up another one.
    if (!(s && s->ShowAppOpen_AfterAd)) ExtendAppOpenTime();
    ExtendInterstitialTime();
}

void AdsManager::ExtendAppOpenTime() { AppOpenTimer = pl::Time::time() + static_cast<float>(NextAppOpenDelay); }

void AdsManager::SetAppOpenAutoShow(bool value) {
    // isFirstLaunch() must stay on the left: it records the launch as a side effect, and with the
    // operands swapped a false SkipFirstAppopen would skip that.
    if (isFirstLaunch() && SkipFirstAppopen) return;
    Applovin->ShowAppOpenOnLoad = value;
}

void AdsManager::OnAppStateChanged(pl::AdMobAppState) {}

void AdsManager::OnApplicationFocus(bool focus) {
    if (!focus) return;
    MonetizationLogger::Log("state change for Appopen");
    pl::Ref<AdsManager> self = this;
    ThreadDispatcher::Enqueue([self] {
        // The queued call may run after the manager is gone, so the reference is tested at that
        // moment.
        if (self) self->ShowAppOpen();
    });
}

void AdsManager::ShowAppOpen() {
    if (!showAds()) return;
    if (IsForFamily) return;
    MonetizationLogger::Log("Trying to show Appopen");
    if (pl::Time::time() <= AppOpenTimer) return;
    // Moved at the attempt, whether or not an ad appears. With a delay of 5, an attempt at 20 s
    // makes a focus gain at 23 s do nothing.
    AppOpenTimer = pl::Time::time() + static_cast<float>(NextAppOpenDelay);
    Applovin->ShowAppOpen();
}
