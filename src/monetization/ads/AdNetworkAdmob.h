#pragma once
// The AdMob network: started only when the remote settings ask for it; serves the collapsible adaptive
// banner, the MREC, interstitials (only with ShowAdMob) and rewarded ads, carries the stored consent into
// every request, reports placements and paid revenue. The SDK raises its ad events off the main thread;
// each one is handed to the main-thread dispatcher, so the adapter's state is touched on the main thread.
#include <memory>
#include <string>

#include "monetization/ads/AdNetworkBase.h"
#include "monetization/services/AdTypes.h"
#include "platform/services/AdMob.h"
#include "platform/services/AdMobFullScreenAd.h"
#include "platform/services/ServiceEvent.h"

namespace pl {
class AdMobBannerView;
}  // namespace pl

class AdNetworkAdmob : public AdNetworkBase {
public:
    std::shared_ptr<pl::AdMobBannerView> bannerView;
    std::shared_ptr<pl::AdMobBannerView> mrecView;
    std::shared_ptr<pl::AdMobFullScreenAd> interstitialAd;  ///< the last one a load delivered
    std::shared_ptr<pl::AdMobFullScreenAd> rewardedAd;
    bool BannerStatus = false;  ///< the banner is wanted on screen (the adapter's own wish)
    std::string bannerAdUnit, mrecAdUnit, interAdUnitId, rewardAdUnitId;  ///< set by AssignIDs

    void Initialize() override;
    bool HasInterstitial(bool doRequest) override;
    bool HasRewarded(bool doRequest) override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowMREC() override;
    void HideMREC() override;
    void DestroyMREC() override;
    void ShowInterstitial() override;
    void ShowRewardedAd() override;
    AdFormatState formatState(AdFormat format) const override;

    /// The request configuration: under-age tag from the manager's IsForFamily.
    void SetConfigurations();
    /// The test ad units in test mode, otherwise the manager's.
    void AssignIDs();
    void RequestBanner();
    void RequestMREC();
    void RequestInterstitial();
    void RequestRewardedAd();
    /// "npa" from the stored consent, read at each call, and "collapsible" = "bottom".
    static pl::AdMobRequest CreateBannerAdRequest();
    /// "npa" only.
    static pl::AdMobRequest CreateAdRequest();

    void OnDestroy() override;

private:
    using Ad = std::shared_ptr<pl::AdMobFullScreenAd>;
    using View = std::shared_ptr<pl::AdMobBannerView>;

    void OnInitializationComplete();
    void OnBannerLoaded(const View& view);
    void OnBannerFailed(const View& view);
    void OnMrecLoaded(const View& view);
    void OnMrecFailed(const View& view);
    void OnInterstitialLoaded(Ad ad);
    void OnInterstitialClosed();
    void OnRewardedLoaded(Ad ad);
    void OnRewardedClosed();
    /// A loaded ad that could not be shown: reported, and the format loads again.
    void OnInterstitialShowFailed(const std::string& message);
    void OnRewardedShowFailed(const std::string& message);
    /// Subscribes `view`'s events; `loaded` and `failed` run on the main thread while `view` is current.
    void subscribeView(const View& view, void (AdNetworkAdmob::*loaded)(const View&),
                       void (AdNetworkAdmob::*failed)(const View&), AdFormat format);
    /// Destroys `previous` and loads a new ad of `kind`; `loaded` gets it on the main thread.
    void LoadFullScreen(pl::AdMobFullScreenAd::Kind kind, const std::string& unit, const Ad& previous,
                        void (AdNetworkAdmob::*loaded)(Ad));
    /// The shared availability rule of interstitials and rewarded ads.
    bool ReadyOrRequest(const Ad& ad, bool doRequest, void (AdNetworkAdmob::*request)());

    pl::Subscription appState_;
};
