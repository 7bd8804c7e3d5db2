/*
 * Checks the status page that AdsReport writes, mostly by comparing whole lines of text. A test
 * sets the simulated device profile, starts MAX or AdMob through the fixture, advances the game
 * clock and then looks up a line by its prefix. A lookup describes the page afresh, so it shows
 * the state at that moment. The last test refills the same line buffer over twenty frames and
 * expects no allocation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdmobFixture.h"
#include "monetization/ads/AdsReport.h"
#include "support/Allocations.h"

namespace {

class AdsReportTest : public pltest::AdmobFixture {
protected:
    // Refills the shared buffer and copies it out as strings, so callers can keep a line after the
    // next refill.
    std::vector<std::string> page() {
        lines_.clear();
        AdsReport::Describe(lines_);
        return {lines_.begin(), lines_.end()};
    }
    /// The page's first line that begins with `prefix` after the line that begins with `section`; "" when
    /// there is none.
    std::string line(const std::string& prefix, const std::string& section = "") {
        // An empty section puts the search in range from the first line. Otherwise the flag turns
        // on only after a line has been tested, so the section's heading is never returned as its
        // own match.
        bool inSection = section.empty();
        for (const std::string& l : page()) {
            if (inSection && l.starts_with(prefix)) return l;
            inSection = inSection || l.starts_with(section);
        }
        return "";
    }
    /// Seconds in a "... in N s" line; -1 when it says none.
    static double secondsIn(const std::string& text) {
        const size_t at = text.rfind(" in ");
        // The number starts four characters after the last " in ", and stod stops at the blank
        // before the "s": "retry in 2.3 s" gives 2.3.
        return at == std::string::npos ? -1 : std::stod(text.substr(at + 4));
    }

    // Kept between calls so that the allocation test can clear and refill one buffer whose lines
    // already have their length.
    pl::OverlayLines lines_;
};

TEST_F(AdsReportTest, MaxFormatsShowLoadedShowingAndTheRetryAsItCountsDownAndIsSpent) {
    // The first interstitial load finds no ad and the second one does, which takes the row through
    // waiting, loaded and spent. The profile must be current before MAX starts, because loading
    // begins during the start.
    profile_.services.ads.max.interstitial.fill = {pl::AdLoadOutcome::NoFill, pl::AdLoadOutcome::Fill};
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = buildWithMax();
    m.ShowBanner();
    runFor(0.3f);
    EXPECT_EQ(line("AppLovin MAX"), "AppLovin MAX: initialized");
    EXPECT_EQ(line("  Banner"), "  Banner       loaded     showing");
    EXPECT_EQ(line("  Rewarded"), "  Rewarded     not loaded -       retry armed");
    EXPECT_EQ(line("  AppOpen      "), "  AppOpen      loaded     -");
    EXPECT_EQ(line("AdMob"), "AdMob: not on the scene");

    const std::string waiting = line("  Interstitial");
    EXPECT_TRUE(waiting.starts_with("  Interstitial not loaded -       retry in ")) << waiting;
    // The remaining delay is read once and serves as the base for the countdown check half a
    // second later.
    const double first = secondsIn(waiting);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, AdNetworkAppLovin::kRetryDelay);
    runFor(0.5f);
    // The page shows tenths of a second, so the tolerance is just over half of one such step.
    EXPECT_NEAR(secondsIn(line("  Interstitial")), first - 0.5, 0.051) << "counts down on the game clock";

    runFor(2);
    EXPECT_EQ(line("  Interstitial"), "  Interstitial loaded     -       retry spent");
    // This call is more than a query: the row reads "retry spent" before it and "retry armed"
    // after it, with no frame run in between.
    ASSERT_TRUE(max().HasInterstitial(false));
    EXPECT_EQ(line("  Interstitial"), "  Interstitial loaded     -       retry armed") << "a ready ad arms it again";

    m.ShowInterstitial("Complete");
    runFrames(2);
    // While the ad is on screen its load is already used up, so the row says "not loaded" and
    // "showing" together.
    EXPECT_EQ(line("  Interstitial"), "  Interstitial not loaded showing retry armed");
    watchAd();
    EXPECT_EQ(line("  Interstitial"), "  Interstitial loaded     -       retry armed") << "closed, the next one loaded";
}

TEST_F(AdsReportTest, TheGatesCountDownOnTheGameClockAndAppOpenIsNeverForFamilies) {
    AdsManager& m = buildWithMax();
    EXPECT_EQ(line("Next interstitial"), "Next interstitial: allowed now");
    EXPECT_EQ(line("Next app-open"), "Next app-open: allowed now");
    // The gates hold absolute game times, not durations. A time 7.5 s ahead reads "in 7.5 s", and
    // after one second of game time it reads "in 6.5 s".
    m.InterstitialTimer = pl::Time::time() + 7.5f;
    m.AppOpenTimer = pl::Time::time();
    EXPECT_EQ(line("Next interstitial"), "Next interstitial: in 7.5 s");
    EXPECT_EQ(line("Next app-open"), "Next app-open: in 0.0 s") << "an equal time still refuses";
    runFor(1);
    EXPECT_EQ(line("Next interstitial"), "Next interstitial: in 6.5 s");
    EXPECT_EQ(line("Next app-open"), "Next app-open: allowed now");
    // The family setting outranks the timer: the app-open gate had just read "allowed now".
    m.IsForFamily = true;
    EXPECT_EQ(line("Next app-open"), "Next app-open: never (for family)");
    RemoteShowAds::instance->ShowAds = false;
    EXPECT_EQ(line("ShowAds"), "ShowAds off, ShowAppOpen_AfterAd off");
}

TEST_F(AdsReportTest, AdmobViewsAndFullScreenAdsShowWhatIsLoadedAndOnScreen) {
    // The MAX part of the page uses the same row labels, so these lookups start after the AdMob
    // line.
    constexpr const char* kAdmob = "AdMob";
    AdsManager& m = startAdmob(true, false);
    m.ShowBanner();
    m.ShowMREC();
    runFor(0.3f);
    EXPECT_EQ(line("AdMob"), "AdMob: initialized");
    EXPECT_EQ(line("  Banner", kAdmob), "  Banner       loaded     showing") << "AdMob's stands in while MAX is not up";
    EXPECT_EQ(line("  MREC", kAdmob), "  MREC         loaded     showing");
    EXPECT_EQ(line("  Interstitial", kAdmob), "  Interstitial loaded     -");
    EXPECT_EQ(line("  Rewarded", kAdmob), "  Rewarded     not loaded -");
    // Hiding clears only the "showing" column; the view stays loaded.
    m.HideMREC();
    EXPECT_EQ(line("  MREC", kAdmob), "  MREC         loaded     -");

    m.ShowInterstitial("Complete");
    runFrames(2);
    EXPECT_EQ(line("  Interstitial", kAdmob), "  Interstitial not loaded showing");
    watchAd();
    EXPECT_EQ(line("  Interstitial", kAdmob), "  Interstitial loaded     -") << "closed, and the next one loaded";
}

TEST_F(AdsReportTest, AnOpenPageAllocatesNothingOnceItsLinesHaveTheirLength) {
    if (!pltest::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under sanitizers";
    // With no fill for the interstitial its row keeps a running countdown, so the measured page
    // has a number that changes from frame to frame.
    profile_.services.ads.max.interstitial.fill = {pl::AdLoadOutcome::NoFill};
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = startAdmob(true, false);
    // Ad-unit ids as long as real ones, past the short-string buffer.
    m.MaxInterstitial = "max-interstitial-0001";
    m.MaxRewarded = "max-rewarded-000000001";
    m.MaxAppopen = "max-appopen-0000000001";
    m.MaxShouldInitialize();
    max().Initialize();
    m.ShowBanner();
    runFor(0.5f);
    // Besides checking that the countdown is on the page, this lookup fills lines_ once, so its
    // lines have grown before counting starts.
    ASSERT_TRUE(line("  Interstitial").find("retry in") != std::string::npos);
    long allocated = 0;
    for (int frame = 0; frame < 20; ++frame) {
        runFrames(1);
        // The count is taken after the frame has run, so only clearing and describing the page are
        // measured, not the engine's own work.
        const long before = pltest::allocations();
        lines_.clear();
        AdsReport::Describe(lines_);
        allocated += pltest::allocations() - before;
    }
    EXPECT_EQ(allocated, 0);
}

}  // namespace
