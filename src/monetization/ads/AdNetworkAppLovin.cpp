/*
 * Registers a handler for the end of MAX start-up, starts the SDK, and once it reports ready sets
 * up each format in turn: handlers first, then the first load. The usual path of an event is a
 * callback that queues a step through ThreadDispatcher; the step then reports, updates flags and
 * loads the next ad. A failed interstitial or rewarded load gets one delayed retry, re-armed when
 * an ad is next found ready. App-open shows take a hold on the banners that the close or a display
 * failure must release. Banner handlers are kept apart from the other formats' handlers, so the
 * banner can be destroyed and created again alone.
 */
#include "monetization/ads/AdNetworkAppLovin.h"

#include "monetization/ads/AdShowFailure.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Time.h"
#include "platform/services/AppLovinMax.h"

using pl::AppLovinMax;

namespace {
using AppLovinRef = pl::Ref<AdNetworkAppLovin>;

// Runs `step` on the main thread, if the adapter still exists then.
void onMainThread(AppLovinRef self, void (AdNetworkAppLovin::*step)()) {
    // The reference is captured by value and tested when the step runs, not when the event is
    // raised, because the adapter can be destroyed while the step waits in the queue.
    ThreadDispatcher::Enqueue([self, step] {
        if (self) (self.get()->*step)();
    });
}

// The record is copied into the queued step, since the callback's reference need not outlive the
// callback. The pointer passed on refers to that copy, so it holds only for the duration of the
// call. No adapter is needed, so none is captured.
void reportRevenue(const pl::MaxAdInfo& info, AdFormat format) {
    ThreadDispatcher::Enqueue([info, format] { AnalyticsManager::ReportRevenue_Applovin(&info, format); });
}

// Runs `step` with the display failure's message on the main thread, if the adapter still exists then.
void onDisplayFailed(AppLovinRef self, void (AdNetworkAppLovin::*step)(const std::string&), const pl::MaxErrorInfo& error) {
    // Only the message is copied out of the error, so the queued step does not depend on the SDK's
    // object.
    ThreadDispatcher::Enqueue([self, step, message = error.message] {
        if (self) (self.get()->*step)(message);
    });
}
}  // namespace

// The subscription lasts as long as its entry in the vector. Clearing the vector is therefore how
// a whole group of handlers is ended.
template <class Event, class Handler>
void AdNetworkAppLovin::subscribe(Event& event, Handler handler, std::vector<pl::Subscription>& into) {
    into.push_back(event.subscribeScoped(std::move(handler)));
}

void AdNetworkAppLovin::Initialize() {
    MonetizationLogger::Log("Initializing Applovin...");
    AdsManager& manager = *AdsManager::Instance;
    if (manager.TestAds)
        if (auto id = AdsManager::GetAdvertisingID()) AppLovinMax::setTestDeviceAdvertisingIds({*id});
    const AppLovinRef self = this;
    // Subscribed before initialize is called, so the completion event cannot arrive unheard.
    sdkInitialized_ = AppLovinMax::sdkInitialized().subscribeScoped(
        [self] { onMainThread(self, &AdNetworkAppLovin::OnSdkInitialized); });
    // Fills the ID members as well as returning the list. The format set-up that runs after
    // initialization reads those members, so this must come before initialize.
    const std::vector<std::string> adUnits = AssignIDs();
    AppLovinMax::setVerboseLogging(AdConstants::UseLogs());
    AppLovinMax::setIsAgeRestrictedUser(manager.IsForFamily);
    AppLovinMax::setSdkKey(manager.MaxSDKKey);
    // Comes last: the handler, the test devices, the age restriction and the key are all in place
    // when the SDK starts.
    AppLovinMax::initialize(adUnits);
}

std::vector<std::string> AdNetworkAppLovin::AssignIDs() {
    const AdsManager& manager = *AdsManager::Instance;
    BannerID = manager.MaxBanner;
    InterstitialID = manager.MaxInterstitial;
    RewardedID = manager.MaxRewarded;
    AppopenID = manager.MaxAppopen;
    return {InterstitialID, RewardedID, BannerID, AppopenID};
}

void AdNetworkAppLovin::OnSdkInitialized() {
    // Set before the formats are set up, because the readiness queries and ShowAppOpen refuse to
    // work until it is true.
    isInitialized = true;
    InitializeBannerAds();
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // For a family title the app-open format gets neither handlers nor a first load here.
    if (!AdsManager::Instance->IsForFamily) InitializeAppOpenAd();
}

void AdNetworkAppLovin::OnDisable() {
    // A disable before start-up has finished keeps the subscription, so the completion still
    // reaches OnSdkInitialized.
    if (isInitialized) sdkInitialized_.reset();
}

void AdNetworkAppLovin::OnDestroy() {
    // SDK threads must find no handler of a destroyed adapter.
    sdkInitialized_.reset();
    bannerSubscriptions_.clear();
    formatSubscriptions_.clear();
}

// Banner.

void AdNetworkAppLovin::InitializeBannerAds() {
    // HasBanner and AdsBanners::ShowBanner can also lead here; the check prevents a second banner
    // and a doubled set of handlers.
    if (bannerCreated) return;
    const AdsBanners& banners = AdsManager::Instance->Banners;
    // MAX has its own position codes, so the setting is translated first: BannerPos 1 becomes 7.
    AppLovinMax::createBanner(BannerID, banners.MaxBannerPos());
    AppLovinMax::startBannerAutoRefresh(BannerID);
    AppLovinMax::setBannerExtraParameter(BannerID, "adaptive_banner", "true");
    AppLovinMax::setBannerBackgroundColor(BannerID, banners.BannerBgColor);
    const AppLovinRef self = this;
    pl::MaxAdEvents& events = AppLovinMax::banner();
    // Banner handlers go into their own list, which lets DestroyBanner end them without silencing
    // the other formats.
    subscribe(
        events.loadFailed,
        [self](const std::string&, const pl::MaxErrorInfo&) { onMainThread(self, &AdNetworkAppLovin::OnBannerFailed); },
        bannerSubscriptions_);
    subscribe(
        events.loaded,
        [self](const std::string&, const pl::MaxAdInfo&) { onMainThread(self, &AdNetworkAppLovin::OnBannerLoaded); },
        bannerSubscriptions_);
    subscribe(
        events.revenuePaid,
        [](const std::string&, const pl::MaxAdInfo& info) { reportRevenue(info, AdFormat::Banner); },
        bannerSubscriptions_);
    bannerCreated = true;
    bannerShown = false;  // the SDK creates it hidden
    // Full width needs no call; only Half overrides the width.
    if (banners.BannerSize == BannerWidth::Half) AppLovinMax::setBannerWidth(BannerID, 320);
}

void AdNetworkAppLovin::OnBannerLoaded() {
    if (!bannerCreated) return;  // an event of a banner destroyed since
    bannerLoaded = true;
    const AdsBanners& banners = AdsManager::Instance->Banners;
    // The handler is empty until InstallMaxHandOver has run, and calling an empty std::function
    // throws.
    if (banners.OnMaxBannerLoaded) banners.OnMaxBannerLoaded();
}

void AdNetworkAppLovin::OnBannerFailed() {
    if (!bannerCreated) return;
    // With the flag down, the next AdsBanners::ShowBanner falls back to AdMob's banner instead of
    // showing this one.
    bannerLoaded = false;
    const AdsBanners& banners = AdsManager::Instance->Banners;
    if (banners.OnMaxBannerFailed) banners.OnMaxBannerFailed();
}

void AdNetworkAppLovin::ShowBanner() {
    AppLovinMax::showBanner(BannerID);
    bannerShown = bannerCreated;  // the SDK has no banner to show before it is created
}

void AdNetworkAppLovin::HideBanner() {
    if (isInitialized && bannerCreated) AppLovinMax::hideBanner(BannerID);
    // Cleared even when there was nothing to hide, so the flag always follows the last request.
    bannerShown = false;
}

void AdNetworkAppLovin::DestroyBanner() {
    if (!isInitialized) return;
    bannerLoaded = false;
    if (!bannerCreated) return;
    // The flag drops before the SDK call. A load or failure step still queued then stops at its
    // bannerCreated check, as long as no new banner has been created meanwhile.
    bannerCreated = false;
    bannerShown = false;
    bannerSubscriptions_.clear();
    AppLovinMax::destroyBanner(BannerID);
}

bool AdNetworkAppLovin::HasBanner() {
    if (bannerCreated) return bannerLoaded;
    // The call that creates the banner still answers false; a later call answers true once
    // OnBannerLoaded has run.
    if (isInitialized) InitializeBannerAds();
    return false;
}

// Interstitial.

void AdNetworkAppLovin::InitializeInterstitialAds() {
    const AppLovinRef self = this;
    pl::MaxAdEvents& events = AppLovinMax::interstitial();
    subscribe(
        events.hidden,
        [self](const std::string&, const pl::MaxAdInfo&) {
            onMainThread(self, &AdNetworkAppLovin::OnInterstitialHidden);
        },
        formatSubscriptions_);
    subscribeRetry(events, reqInterstitialOnFail, &AdNetworkAppLovin::RequestInterstitial,
                   &AdNetworkAppLovin::interstitialRetryAt);
    subscribeShowing(events, interstitialShowing);
    subscribe(
        events.displayFailed,
        [self](const std::string&, const pl::MaxErrorInfo& error) {
            onDisplayFailed(self, &AdNetworkAppLovin::OnInterstitialDisplayFailed, error);
        },
        formatSubscriptions_);
    subscribe(
        events.revenuePaid,
        [](const std::string&, const pl::MaxAdInfo& info) { reportRevenue(info, AdFormat::Interstitial); },
        formatSubscriptions_);
    // Requested after the handlers are in place, so that a failure of the very first load can
    // already trigger the retry.
    RequestInterstitial();
}

void AdNetworkAppLovin::OnInterstitialHidden() {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdsManager::Instance->InterstitialType());
    // An interstitial may have been shown in place of a rewarded ad, so its close is the moment a
    // waiting reward is granted.
    AdsManager::Instance->InvokeReward();
    RequestInterstitial();
}

// No hidden event follows: a reward waiting on the close is dropped here.
void AdNetworkAppLovin::OnInterstitialDisplayFailed(const std::string& message) {
    // The type decides what Report does: for RewardedInt it drops the pending reward and tells the
    // player, for a plain interstitial it only logs. The reload below does not spend the retry
    // permission.
    AdShowFailure::Report(AdNetwork::Applovin, AdsManager::Instance->InterstitialType(), message);
    RequestInterstitial();
}

bool AdNetworkAppLovin::HasInterstitial(bool doRequest) {
    // Before initialization the left side ends the expression, so the SDK is neither queried nor
    // asked to load, whatever doRequest says.
    return isInitialized && ReadyOrRequest(AppLovinMax::isInterstitialReady(InterstitialID), reqInterstitialOnFail,
                                           doRequest, &AdNetworkAppLovin::RequestInterstitial);
}

bool AdNetworkAppLovin::ReadyOrRequest(bool ready, std::atomic<bool>& retry, bool doRequest, Request request) {
    if (ready) {
        retry = true;  // a ready answer re-arms the one retry
        return true;
    }
    // The answer stays false although a load has started; the caller has to ask again later. The
    // retry permission is left as it was.
    if (doRequest) (this->*request)();
    return false;
}

void AdNetworkAppLovin::ShowInterstitial() { AppLovinMax::showInterstitial(InterstitialID); }
void AdNetworkAppLovin::RequestInterstitial() { AppLovinMax::loadInterstitial(InterstitialID); }

// The request and the retry time are member pointers, so interstitials and rewarded ads share this
// code. The handler holds a reference to the permission flag, which must therefore outlive the
// subscription.
void AdNetworkAppLovin::subscribeRetry(pl::MaxAdEvents& events, std::atomic<bool>& allowed, Request request,
                                       RetryAt at) {
    const AppLovinRef self = this;
    // On the SDK's thread: the retry permission is spent in one exchange.
    subscribe(
        events.loadFailed,
        [self, &allowed, request, at](const std::string&, const pl::MaxErrorInfo&) {
            // The first failure finds true, leaves false and schedules the retry. If that retry
            // fails too, the exchange returns false and nothing more is scheduled until
            // ReadyOrRequest sees a ready ad and sets the flag again. This keeps a lasting outage
            // from causing an endless series of loads.
            if (!allowed.exchange(false)) return;
            ThreadDispatcher::Enqueue([self, request, at] {
                if (self) self->startRoutine(self->RetryAfterDelay(request, at));
            });
        },
        formatSubscriptions_);
}

pl::Routine AdNetworkAppLovin::RetryAfterDelay(Request request, RetryAt at) {
    // With the game clock at 10, the member holds 12 while the routine waits, which formatState
    // reports as a pending retry.
    this->*at = pl::Time::time() + static_cast<float>(kRetryDelay);
    co_await pl::Wait::seconds(kRetryDelay);
    // Reset before the request, so the retry no longer counts as pending once its load has
    // started.
    this->*at = -1;
    (this->*request)();
}

void AdNetworkAppLovin::subscribeShowing(pl::MaxAdEvents& events, std::atomic<bool>& showing) {
    // The flag is written directly in the callback instead of through the dispatcher, so readers
    // see the change without waiting for the main-thread queue.
    subscribe(
        events.displayed, [&showing](const std::string&, const pl::MaxAdInfo&) { showing = true; },
        formatSubscriptions_);
    subscribe(
        events.hidden, [&showing](const std::string&, const pl::MaxAdInfo&) { showing = false; }, formatSubscriptions_);
}

// Rewarded.

void AdNetworkAppLovin::InitializeRewardedAds() {
    const AppLovinRef self = this;
    pl::MaxAdEvents& events = AppLovinMax::rewarded();
    subscribe(
        events.hidden,
        [self](const std::string&, const pl::MaxAdInfo&) { onMainThread(self, &AdNetworkAppLovin::OnRewardedHidden); },
        formatSubscriptions_);
    subscribeRetry(events, reqRewardedOnFail, &AdNetworkAppLovin::RequestRewardedAd,
                   &AdNetworkAppLovin::rewardedRetryAt);
    subscribeShowing(events, rewardedShowing);
    subscribe(
        events.displayFailed,
        [self](const std::string&, const pl::MaxErrorInfo& error) {
            onDisplayFailed(self, &AdNetworkAppLovin::OnRewardedDisplayFailed, error);
        },
        formatSubscriptions_);
    subscribe(
        events.revenuePaid,
        [](const std::string&, const pl::MaxAdInfo& info) { reportRevenue(info, AdFormat::Rewarded); },
        formatSubscriptions_);
    // The reward hangs on this event and not on the close, unlike for interstitials: a rewarded ad
    // closed without it grants nothing.
    subscribe(
        events.rewardReceived,
        [](const std::string&, const pl::MaxAdInfo&) {
            ThreadDispatcher::Enqueue([] {
                // The manager is looked up when the step runs, as it may have gone while the step
                // was queued.
                if (AdsManager::Instance) AdsManager::Instance->InvokeReward();
            });
        },
        formatSubscriptions_);
}

void AdNetworkAppLovin::OnRewardedHidden() {
    AnalyticsManager::ReportPlacementEvent(AdNetwork::Applovin, AdFormat::Rewarded);
    RequestRewardedAd();
}

void AdNetworkAppLovin::OnRewardedDisplayFailed(const std::string& message) {
    // Passing Rewarded makes Report drop the pending reward, so a later ad cannot pay it out.
    AdShowFailure::Report(AdNetwork::Applovin, AdFormat::Rewarded, message);
    RequestRewardedAd();
}

bool AdNetworkAppLovin::HasRewarded(bool doRequest) {
    return isInitialized && ReadyOrRequest(AppLovinMax::isRewardedAdReady(RewardedID), reqRewardedOnFail, doRequest,
                                           &AdNetworkAppLovin::RequestRewardedAd);
}

void AdNetworkAppLovin::ShowRewardedAd() { AppLovinMax::showRewardedAd(RewardedID); }
void AdNetworkAppLovin::RequestRewardedAd() { AppLovinMax::loadRewardedAd(RewardedID); }

// App-open.

void AdNetworkAppLovin::InitializeAppOpenAd() {
    const AppLovinRef self = this;
    pl::MaxAdEvents& events = AppLovinMax::appOpen();
    // On the SDK's thread: the show-on-load switch is consumed in one exchange, and loads are watched no more.
    pl::Subscription loaded = events.loaded.subscribeScoped([this, self, &events](const std::string&, const pl::MaxAdInfo&) {
        // While the switch is off, loads pass by and the handler stays subscribed. The exchange
        // lets only one load claim the show.
        if (!ShowAppOpenOnLoad.exchange(false)) return;
        onMainThread(self, &AdNetworkAppLovin::ShowAppOpen);
        events.loaded.unsubscribe(appOpenLoadedId_);
    });
    // Stored before the first load is requested at the end of this method, so the handler has the
    // right id when that load arrives.
    appOpenLoadedId_ = loaded.id();
    formatSubscriptions_.push_back(std::move(loaded));
    subscribe(
        events.hidden,
        [self](const std::string&, const pl::MaxAdInfo&) { onMainThread(self, &AdNetworkAppLovin::OnAppOpenHidden); },
        formatSubscriptions_);
    subscribe(
        events.displayFailed,
        [self](const std::string&, const pl::MaxErrorInfo& error) {
            onDisplayFailed(self, &AdNetworkAppLovin::OnAppOpenDisplayFailed, error);
        },
        formatSubscriptions_);
    // On the SDK's thread, so a show asked for meanwhile sees it at once.
    subscribe(
        events.displayed, [this](const std::string&, const pl::MaxAdInfo&) { m_IsShowingAppOpenAd = true; },
        formatSubscriptions_);
    subscribe(
        events.revenuePaid,
        [](const std::string&, const pl::MaxAdInfo& info) { reportRevenue(info, AdFormat::AppOpen); },
        formatSubscriptions_);
    RequestAppOpenAd();
}

void AdNetworkAppLovin::OnAppOpenHidden() {
    RequestAppOpenAd();
    m_IsShowingAppOpenAd = false;
    // Releases the hold ShowAppOpen took on the banners. Each show must reach this exactly once,
    // or the hold count in AdsBanners goes out of step.
    AdsManager::Instance->ResumeAllBanners();
}

// The banners hidden for the show come back, as after a close.
void AdNetworkAppLovin::OnAppOpenDisplayFailed(const std::string& message) {
    AdShowFailure::Report(AdNetwork::Applovin, AdFormat::AppOpen, message);
    // A failed show also holds the banners and needs a fresh ad, so it shares the path of a close.
    OnAppOpenHidden();
}

void AdNetworkAppLovin::RequestAppOpenAd() { AppLovinMax::loadAppOpenAd(AppopenID); }

void AdNetworkAppLovin::ShowAppOpen() {
    MonetizationLogger::Log("Appopen Requested");
    if (!isInitialized || m_IsShowingAppOpenAd) return;
    // Checked before the banners are hidden: without an ad no close would follow to bring them
    // back. The load started here is shown on arrival only if ShowAppOpenOnLoad is set.
    if (!AppLovinMax::isAppOpenAdReady(AppopenID)) {
        RequestAppOpenAd();
        return;
    }
    AdsManager::Instance->HideAllBanners();
    AppLovinMax::showAppOpenAd(AppopenID);
    MonetizationLogger::Log("Appopen Showing");
}

// The overlay's view.

AdFormatState AdNetworkAppLovin::formatState(AdFormat format) const {
    // A retry waits, is still allowed, or has been spent.
    auto retry = [](const std::atomic<bool>& allowed, float at) {
        // The waiting time is tested first because the permission is already spent during the
        // wait. After a failure the state goes from Armed to Pending, then to Spent when the retry
        // starts, and back to Armed once an ad is found ready.
        return at >= 0 ? AdRetry::Pending : allowed ? AdRetry::Armed : AdRetry::Spent;
    };
    switch (format) {
        case AdFormat::Banner:
            // No banner event tells that it is on screen, so this is derived: it exists, has
            // content and was last asked to show.
            return {true, bannerCreated && bannerLoaded, bannerCreated && bannerLoaded && bannerShown};
        case AdFormat::Interstitial:
            return {true, isInitialized && AppLovinMax::isInterstitialReady(InterstitialID), interstitialShowing,
                    retry(reqInterstitialOnFail, interstitialRetryAt), interstitialRetryAt};
        case AdFormat::Rewarded:
            return {true, isInitialized && AppLovinMax::isRewardedAdReady(RewardedID), rewardedShowing,
                    retry(reqRewardedOnFail, rewardedRetryAt), rewardedRetryAt};
        case AdFormat::AppOpen:
            return {true, isInitialized && AppLovinMax::isAppOpenAdReady(AppopenID), m_IsShowingAppOpenAd};
        default: return {};
    }
}
