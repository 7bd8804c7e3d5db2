#pragma once
// The AppLovin MAX network: starts the SDK with the four ad units, loads and reloads each format, shows
// on the ads manager's request, grants rewards through it, reports placements and paid revenue, and
// tells the manager when its banner loads or fails. SDK events arrive on the SDK's thread; all but four
// small steps are handed to the main-thread dispatcher.
#include <atomic>
#include <string>
#include <vector>

#include "monetization/ads/AdNetworkBase.h"
#include "platform/core/Routine.h"
#include "platform/services/AdRevenueData.h"
#include "platform/services/ServiceEvent.h"

namespace pl {
struct MaxAdEvents;
}

class AdNetworkAppLovin : public AdNetworkBase {
public:
    std::string BannerID, InterstitialID, RewardedID, AppopenID;  ///< copied from the ads manager
    // Touched on the SDK's thread as well as the main thread: atomic, each test-and-clear one exchange.
    std::atomic<bool> reqInterstitialOnFail{true};  ///< one automatic reload still allowed after a failure
    std::atomic<bool> reqRewardedOnFail{true};
    std::atomic<bool> ShowAppOpenOnLoad{false};  ///< the next app-open ad that loads is shown at once
    std::atomic<bool> m_IsShowingAppOpenAd{false};
    bool bannerCreated = false;  ///< the banner exists and its events are subscribed
    bool bannerLoaded = false;   ///< the banner's last load succeeded
    bool bannerShown = false;    ///< the banner was last asked to show (on screen once loaded)
    /// Game clock, seconds, at which the retry waiting after a failed load runs; < 0: none waiting.
    float interstitialRetryAt = -1;
    float rewardedRetryAt = -1;

    /// Seconds of game clock from a load failure to its one retry.
    static constexpr double kRetryDelay = 2;

    void Initialize() override;
    bool HasInterstitial(bool doRequest) override;
    bool HasRewarded(bool doRequest) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial() override;
    void ShowRewardedAd() override;
    AdFormatState formatState(AdFormat format) const override;

    /// Creates the banner and starts its loading, once.
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeAppOpenAd();
    void RequestInterstitial();
    void RequestRewardedAd();
    void RequestAppOpenAd();
    /// The banner has content; creates it (when the SDK is up) if it does not exist.
    bool HasBanner();
    /// Shows a loaded app-open ad with the banners hidden, else starts a load.
    void ShowAppOpen();

    void OnDisable() override;
    void OnDestroy() override;

private:
    using Request = void (AdNetworkAppLovin::*)();
    using RetryAt = float AdNetworkAppLovin::*;

    /// The ad-unit list for the SDK: interstitial, rewarded, banner, app-open.
    std::vector<std::string> AssignIDs();
    void OnSdkInitialized();
    void OnBannerLoaded();
    void OnBannerFailed();
    void OnInterstitialHidden();
    void OnRewardedHidden();
    void OnAppOpenHidden();
    /// A loaded ad that could not be shown: reported, and the format loads again.
    void OnInterstitialDisplayFailed(const std::string& message);
    void OnRewardedDisplayFailed(const std::string& message);
    void OnAppOpenDisplayFailed(const std::string& message);
    /// True when `ready`, re-arming `retry`; otherwise starts `request` if `doRequest`.
    bool ReadyOrRequest(bool ready, std::atomic<bool>& retry, bool doRequest, Request request);
    /// A load failure spends `allowed` and, if it was still there, runs `request` once after the delay.
    void subscribeRetry(pl::MaxAdEvents& events, std::atomic<bool>& allowed, Request request, RetryAt at);
    /// Each retry after a failure, on the game clock; `at` holds its time while it waits.
    pl::Routine RetryAfterDelay(Request request, RetryAt at);
    /// Keeps `showing` true from the format's display to its hiding, on the SDK's thread.
    void subscribeShowing(pl::MaxAdEvents& events, std::atomic<bool>& showing);
    /// Subscribes `handler` to `event` for as long as `into` keeps it.
    template <class Event, class Handler>
    static void subscribe(Event& event, Handler handler, std::vector<pl::Subscription>& into);

    std::atomic<int> appOpenLoadedId_{0};
    // Last, so they end first: a handler running on the SDK's thread is waited for before the members
    // it writes go.
    pl::Subscription sdkInitialized_;
    std::vector<pl::Subscription> bannerSubscriptions_;
    std::vector<pl::Subscription> formatSubscriptions_;
};
