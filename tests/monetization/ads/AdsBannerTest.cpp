/*
 * Compares three views of the MAX banner: the manager's wish (BannerStatus), what the adapter
 * believes it made and loaded, and what the simulated SDK holds. They can differ: a wish can stand
 * with no banner made, and a loaded banner can be hidden. MaxBanners::state tests false while no
 * banner exists, so its fields may be read only after one was made. build leaves MAX unstarted;
 * buildWithMax starts it and runs 0.3 s, enough for the banner to load.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "platform/desktop/MaxBanners.h"

namespace {

using pl::AppLovinMax;

class AdsBannerTest : public pltest::AdsFixture {};

TEST_F(AdsBannerTest, BeforeTheMaxSdkHasStartedNoMaxBannerIsMade) {
    AdsManager& m = build();
    m.ShowBanner();
    EXPECT_TRUE(m.Banners.BannerStatus);
    EXPECT_FALSE(max().bannerCreated);
    EXPECT_FALSE(pl::MaxBanners::state("banner"));
}

TEST_F(AdsBannerTest, AWantedBannerIsShownFromItsFirstLoadAndAHiddenOneStaysHidden) {
    AdsManager& m = buildWithMax();
    ASSERT_TRUE(max().bannerCreated) << "made when the SDK started";
    EXPECT_TRUE(max().bannerLoaded);
    EXPECT_FALSE(pl::MaxBanners::state("banner")->shown) << "not wanted yet";
    m.ShowBanner();
    EXPECT_TRUE(pl::MaxBanners::state("banner")->shown);
    // The manager's own code is 1 by default, which translates to 7 for MAX.
    EXPECT_EQ(pl::MaxBanners::state("banner")->position, 7);
    m.HideBanner();
    EXPECT_FALSE(pl::MaxBanners::state("banner")->shown);
}

TEST_F(AdsBannerTest, ABannerWantedBeforeTheSdkStartsAppearsWhenItLoads) {
    AdsManager& m = build();
    m.ShowBanner();
    // The steps of buildWithMax are spelled out because the wish has to come before them.
    m.MaxShouldInitialize();
    max().Initialize();
    runFor(0.3f);
    EXPECT_TRUE(pl::MaxBanners::state("banner")->shown);
}

TEST_F(AdsBannerTest, WithCollapsibleBannersShowBannerLeavesMaxAlone) {
    AdsManager& m = buildWithMax();
    AdsManager::RemoteSettings().ShowCollapsable = true;
    // With the banner gone, a ShowBanner that still reached MAX would have to create one, and the
    // call count would grow.
    max().DestroyBanner();
    const size_t calls = logged("max").size();
    m.ShowBanner();
    EXPECT_EQ(logged("max").size(), calls);
    EXPECT_FALSE(max().bannerCreated);
}

TEST_F(AdsBannerTest, HidingAllRemembersTheWishAndResumingShowsItAgain) {
    AdsManager& m = buildWithMax();
    m.ShowBanner();
    m.HideAllBanners();
    EXPECT_TRUE(m.Banners.BannerWasActive);
    EXPECT_FALSE(m.Banners.BannerStatus);
    EXPECT_FALSE(pl::MaxBanners::state("banner")->shown);
    m.ResumeAllBanners();
    EXPECT_TRUE(m.Banners.BannerStatus);
    EXPECT_TRUE(pl::MaxBanners::state("banner")->shown);
}

// The no-internet popup hides the banners, then an app-open ad shows over it and hides them again: the
// wish from before the popup comes back when the last of the two goes, not before.
TEST_F(AdsBannerTest, AHoldInsideAnotherKeepsTheWishUntilBothEnd) {
    AdsManager& m = buildWithMax();
    m.ShowBanner();
    m.HideAllBanners();  // the popup
    // BannerStatus is already false here, so saving it a second time would lose the wish. Two
    // hides need two resumes.
    m.HideAllBanners();  // an app-open ad over it
    m.ResumeAllBanners();
    EXPECT_FALSE(pl::MaxBanners::state("banner")->shown) << "the popup is still up";
    m.ResumeAllBanners();
    EXPECT_TRUE(m.Banners.BannerStatus);
    EXPECT_TRUE(pl::MaxBanners::state("banner")->shown);
}

TEST_F(AdsBannerTest, RepositioningRemakesTheBannerAtTheNewPlaceAndWidthOnlyWhenEitherChanges) {
    AdsManager& m = buildWithMax();
    m.ShowBanner();
    m.RepositionBanner(1, BannerWidth::Full);
    EXPECT_TRUE(max().bannerCreated) << "same place and width: nothing destroyed";

    // Repositioning only destroys the old banner; the next ShowBanner makes the new one, with code
    // 0 turned into 1.
    m.RepositionBanner(0, BannerWidth::Half);
    EXPECT_FALSE(max().bannerCreated);
    EXPECT_FALSE(pl::MaxBanners::state("banner"));
    EXPECT_TRUE(m.Banners.BannerStatus) << "the wish is kept";
    m.ShowBanner();
    ASSERT_TRUE(pl::MaxBanners::state("banner"));
    EXPECT_EQ(pl::MaxBanners::state("banner")->position, 1);
    EXPECT_EQ(pl::MaxBanners::state("banner")->width, 320);
}

TEST_F(AdsBannerTest, AdMobPositionCodesTranslateToMaxCodes) {
    AdsManager& m = build();
    // Codes outside 0 to 6, here 9 and -1, fall back to 7, the same as code 1.
    const std::pair<int, int> table[] = {{0, 1}, {1, 7}, {2, 0}, {3, 2}, {4, 6}, {5, 8}, {6, 3}, {9, 7}, {-1, 7}};
    for (auto [admob, maxCode] : table) {
        m.Banners.BannerPos = admob;
        EXPECT_EQ(m.MaxBannerPos(), maxCode) << "AdMob code " << admob;
    }
}

TEST_F(AdsBannerTest, DestroyingBeforeTheSdkStartsChangesNothingAndTheBannerIsMadeOnce) {
    build();
    // Set by hand as a marker: it survives only if DestroyBanner leaves early while the SDK is not
    // started.
    max().bannerLoaded = true;
    max().DestroyBanner();
    EXPECT_TRUE(max().bannerLoaded);
    // Forced on so that the set-up can be called directly, twice; the second call must find the
    // banner already made.
    max().isInitialized = true;
    max().InitializeBannerAds();
    max().InitializeBannerAds();
    EXPECT_EQ(records("max", "createBanner").size(), 1u);
}

TEST_F(AdsBannerTest, AFailedLoadHidesTheMaxBannerUntilTheNextLoadSucceeds) {
    profile_.services.ads.max.banner.fill = {pl::AdLoadOutcome::NoFill, pl::AdLoadOutcome::Fill};
    // The failure falls within buildWithMax's 0.3 s. The 1.2 s run below then covers the 1 s
    // refresh and the 0.1 s load that fills.
    profile_.services.ads.bannerRefreshInterval = 1;
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = buildWithMax();
    m.ShowBanner();
    EXPECT_FALSE(max().bannerLoaded);
    EXPECT_FALSE(pl::MaxBanners::state("banner")->loaded);
    runFor(1.2f);
    EXPECT_TRUE(max().bannerLoaded);
    EXPECT_TRUE(pl::MaxBanners::state("banner")->shown);
}

}  // namespace
