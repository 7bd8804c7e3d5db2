// The banner and MREC wishes of the ads manager and which network serves them.
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/AdsManager.h"

void AdsManager::ShowBanner() {
    BannerStatus = true;
    // Collapsible banners come from AdMob alone, so MAX is neither asked nor created on this path.
    if (RemoteSettings().ShowCollapsable) {
        if (Admob) Admob->ShowBanner();
        return;
    }
    if (Applovin->bannerCreated && Applovin->bannerLoaded) {
        Applovin->ShowBanner();
        return;
    }
    // Creation needs a started SDK. Once the MAX banner loads, OnMaxBannerLoaded runs BannerToMax,
    // which swaps AdMob's out if a banner is still wanted.
    if (!Applovin->bannerCreated && Applovin->isInitialized) Applovin->InitializeBannerAds();
    // AdMob's banner stands in until MAX's has loaded.
    if (Admob) Admob->ShowBanner();
}

void AdsManager::HideBanner() {
    BannerStatus = false;
    Applovin->HideBanner();
    if (Admob) Admob->HideBanner();
}

void AdsManager::DestroyBanner() {
    BannerStatus = false;
    Applovin->DestroyBanner();
    if (Admob) Admob->DestroyBanner();
}

void AdsManager::RepositionBanner(int pos, BannerWidth width) {
    if (pos == BannerPos && width == BannerSize) return;
    BannerPos = pos;
    BannerSize = width;
    // DestroyBanner clears BannerStatus, so the wish is saved around it; otherwise the hand-over
    // handlers would treat the banner as unwanted.
    const bool wanted = BannerStatus;
    DestroyBanner();
    BannerStatus = wanted;
}

// The two codes number the places differently: bottom-left is 4 in BannerPos and 6 for MAX. An
// unknown code falls back to 7, the same as bottom.
int AdsManager::MaxBannerPos() const {
    switch (BannerPos) {
        case 0: return 1;
        case 1: return 7;
        case 2: return 0;
        case 3: return 2;
        case 4: return 6;
        case 5: return 8;
        case 6: return 3;
        default: return 7;
    }
}

void AdsManager::ShowMREC() {
    MrecStatus = true;
    if (Admob) Admob->ShowMREC();
}

void AdsManager::HideMREC() {
    MrecStatus = false;
    if (Admob) Admob->HideMREC();
}

void AdsManager::DestroyMREC() {
    MrecStatus = false;
    if (Admob) Admob->DestroyMREC();
}

void AdsManager::RepositionMREC(int newPos) {
    if (newPos == MrecPos) return;
    MrecPos = newPos;
    DestroyMREC();
}

void AdsManager::HideAllBanners() {
    // Both wishes must be copied before the hide calls clear them. Pair each call with
    // ResumeAllBanners: a second hide in between would record false for both.
    BannerWasActive = BannerStatus;
    MrecWasActive = MrecStatus;
    HideBanner();
    HideMREC();
}

void AdsManager::ResumeAllBanners() {
    if (BannerWasActive) ShowBanner();
    if (MrecWasActive) ShowMREC();
}
