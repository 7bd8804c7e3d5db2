#pragma once
// What the ads manager reaches on either ad network: start-up, readiness of full-screen ads (which may
// start a load), and the shows both networks serve. Main thread.
#include <atomic>

#include "monetization/ads/AdFormatState.h"
#include "monetization/services/AdTypes.h"
#include "platform/core/Component.h"

class AdNetworkBase : public pl::Component {
public:
    /// Set once the network's SDK has reported that its initialization finished (on the main thread).
    bool isInitialized = false;
    /// A full-screen ad of this network is on screen (written on the SDK's thread by MAX).
    std::atomic<bool> interstitialShowing{false};
    std::atomic<bool> rewardedShowing{false};

    /// Starts the network's SDK.
    virtual void Initialize() = 0;
    /// True when an interstitial is loaded and can be shown now; when false and `doRequest`, a load starts.
    virtual bool HasInterstitial(bool doRequest) = 0;
    /// The same for rewarded ads.
    virtual bool HasRewarded(bool doRequest) = 0;

    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void ShowRewardedAd() = 0;

    /// Medium rectangles: only a network that serves them overrides these.
    virtual void ShowMREC() {}
    virtual void HideMREC() {}
    virtual void DestroyMREC() {}

    /// What `format` is doing now; starts nothing.
    virtual AdFormatState formatState(AdFormat format) const = 0;
};
