#pragma once
// The banner and the MREC of the ads manager: where they sit, whether the game wants them on screen, which
// network serves the banner, and the hand-over between the networks as their banners load and fail. The
// adapters show and hide what they are told. Main thread.
#include <functional>

#include <glm/vec4.hpp>

#include "monetization/ads/BannerWidth.h"
#include "platform/core/Object.h"

class AdNetworkAppLovin;
class AdNetworkBase;

class AdsBanners {
public:
    using Handler = std::function<void()>;

    /// Serves through the owner's adapter references, read at each call.
    AdsBanners(const pl::Ref<AdNetworkAppLovin>& applovin, const pl::Ref<AdNetworkBase>& admob)
        : Applovin(applovin), Admob(admob) {}
    AdsBanners(const AdsBanners&) = delete;
    AdsBanners& operator=(const AdsBanners&) = delete;

    // Banner settings (scene).
    glm::vec4 BannerBgColor{0, 0, 0, 1};  ///< MAX banner background, r g b a
    BannerWidth BannerSize = BannerWidth::Full;
    int BannerPos =
        1;  ///< AdMob position code: 0 top, 1 bottom, 2 top-left, 3 top-right, 4 bottom-left, 5 bottom-right, 6 centre
    int MrecPos = 4;  ///< AdMob position code

    // Run time.
    bool BannerStatus = false;                            ///< a banner is wanted on screen
    bool MrecStatus = false;                              ///< an MREC is wanted on screen
    bool BannerWasActive = false, MrecWasActive = false;  ///< taken by HideAllBanners
    /// Banner hand-over between the networks; the adapters invoke them on the main thread.
    Handler OnMaxBannerLoaded, OnMaxBannerFailed, OnAdmobBannerFailed;

    /// With collapsible banners AdMob's only; else MAX's once loaded, AdMob's standing in until then.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    /// Banners are made again at the new place and width by the next ShowBanner.
    void RepositionBanner(int pos, BannerWidth width);
    /// BannerPos as a MAX position code.
    int MaxBannerPos() const;
    /// MRECs come from AdMob only.
    void ShowMREC();
    void HideMREC();
    void DestroyMREC();
    void RepositionMREC(int newPos);
    /// Remembers what was wanted, then hides banner and MREC.
    void HideAllBanners();
    /// Shows again what HideAllBanners found wanted.
    void ResumeAllBanners();

    /// MAX's banner loaded: it takes over. MAX's failed: AdMob's takes over.
    void InstallMaxHandOver();
    /// AdMob's banner failed: MAX's takes over.
    void InstallAdmobHandOver();
    /// Collapsible mode: an AdMob banner that loads comes back on screen, unless the banners are held hidden.
    void AdmobBannerReturns();

private:
    /// AdMob's hidden, MAX's shown if wanted.
    void BannerToMax();
    /// One banner at a time in the slot: the other network's is hidden before one is shown.
    void ShowMaxBanner();
    void ShowAdmobBanner();

    int hideHolds_ = 0;  ///< HideAllBanners not yet resumed (the popup, an app-open ad)

    const pl::Ref<AdNetworkAppLovin>& Applovin;
    const pl::Ref<AdNetworkBase>& Admob;  ///< null until the AdMob adapter is on the scene
};
