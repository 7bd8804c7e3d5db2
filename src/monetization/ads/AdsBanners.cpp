/*
 * Keeps the game's wish for a banner apart from the choice of network that fills the slot.
 * ShowBanner records the wish and picks a network; the installed handlers later swap networks as
 * banners load or fail, consulting that wish. Banner calls use Applovin unchecked, so it must be
 * set, while Admob may be null.
 */
#include "monetization/ads/AdsBanners.h"

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdNetworkBase.h"
#include "monetization/ads/StoredRemoteSettings.h"

void AdsBanners::ShowBanner() {
    BannerStatus = true;
    if (StoredRemoteSettings::Get().ShowCollapsable) {
        ShowAdmobBanner();
        return;
    }
    if (Applovin->bannerCreated && Applovin->bannerLoaded) {
        ShowMaxBanner();
        return;
    }
    // Creating the banner also starts its loading; when it has loaded, OnMaxBannerLoaded swaps it
    // in.
    if (!Applovin->bannerCreated && Applovin->isInitialized) Applovin->InitializeBannerAds();
    // AdMob's banner stands in until MAX's has loaded.
    ShowAdmobBanner();
}

void AdsBanners::ShowMaxBanner() {
    if (Admob) Admob->HideBanner();
    Applovin->ShowBanner();
}

void AdsBanners::ShowAdmobBanner() {
    if (Applovin->bannerShown) Applovin->HideBanner();
    if (Admob) Admob->ShowBanner();
}

void AdsBanners::AdmobBannerReturns() {
    if (hideHolds_ == 0) {
        ShowAdmobBanner();
    } else if (Admob) {
        Admob->HideBanner();
    }
}

void AdsBanners::HideBanner() {
    BannerStatus = false;
    Applovin->HideBanner();
    if (Admob) Admob->HideBanner();
}

void AdsBanners::DestroyBanner() {
    BannerStatus = false;
    Applovin->DestroyBanner();
    if (Admob) Admob->DestroyBanner();
}

void AdsBanners::RepositionBanner(int pos, BannerWidth width) {
    if (pos == BannerPos && width == BannerSize) return;
    BannerPos = pos;
    BannerSize = width;
    // DestroyBanner clears the wish, so it is saved and put back for the hand-over handlers.
    const bool wanted = BannerStatus;
    DestroyBanner();
    BannerStatus = wanted;
}

int AdsBanners::MaxBannerPos() const {
    switch (BannerPos) {
        case 0: return 1;
        case 1: return 7;
        case 2: return 0;
        case 3: return 2;
        case 4: return 6;
        case 5: return 8;
        case 6: return 3;
        // An unknown code is treated like 1, the bottom.
        default: return 7;
    }
}

void AdsBanners::ShowMREC() {
    MrecStatus = true;
    if (Admob) Admob->ShowMREC();
}

void AdsBanners::HideMREC() {
    MrecStatus = false;
    if (Admob) Admob->HideMREC();
}

void AdsBanners::DestroyMREC() {
    MrecStatus = false;
    if (Admob) Admob->DestroyMREC();
}

void AdsBanners::RepositionMREC(int newPos) {
    if (newPos == MrecPos) return;
    MrecPos = newPos;
    DestroyMREC();
}

void AdsBanners::HideAllBanners() {
    // A hold inside another (an app-open over the no-internet popup) keeps what the game wanted before both.
    if (hideHolds_++ == 0) {
        BannerWasActive = BannerStatus;
        MrecWasActive = MrecStatus;
    }
    // This clears BannerStatus, which is why the snapshot is taken first and only by the outermost
    // hold.
    HideBanner();
    HideMREC();
}

void AdsBanners::ResumeAllBanners() {
    // With two holds the first resume goes from 2 to 1 and returns; the second reaches 0 and shows
    // the banners. The first test keeps the count from going negative.
    if (hideHolds_ > 0 && --hideHolds_ > 0) return;  // another hold still stands
    if (BannerWasActive) ShowBanner();
    if (MrecWasActive) ShowMREC();
}

void AdsBanners::InstallMaxHandOver() {
    OnMaxBannerLoaded = [this] { BannerToMax(); };
    OnMaxBannerFailed = [this] {
        Applovin->HideBanner();
        if (!Admob) return;
        if (BannerStatus)
            ShowAdmobBanner();
        else
            Admob->HideBanner();
    };
}

void AdsBanners::InstallAdmobHandOver() {
    OnAdmobBannerFailed = [this] { BannerToMax(); };
}

void AdsBanners::BannerToMax() {
    if (BannerStatus) {
        ShowMaxBanner();
        return;
    }
    // A banner that loads after the game stopped wanting one must not appear, so both are hidden.
    if (Admob) Admob->HideBanner();
    Applovin->HideBanner();
}
