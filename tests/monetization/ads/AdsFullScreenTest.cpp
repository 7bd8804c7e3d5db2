/*
 * Follows MAX full-screen ads from request to close: the time gate, the pending reward, the
 * placement report, failed shows and load retries. InterstitialTimer holds the game time that must
 * be passed before the next plain interstitial, and OnRewardComplete holds the reward until it is
 * granted or dropped. buildWithMax leaves an interstitial loaded but no rewarded ad, so a test
 * either asks with HasRewarded(true) and waits, or expects the interstitial to stand in. Profile
 * changes that script fills or failures must be current before buildWithMax.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "AdsFixture.h"
#include "monetization/ads/AdShowFailure.h"
#include "monetization/consent/ConsentApplier.h"
#include "monetization/services/AnalyticsManager.h"
#include "platform/desktop/MaxBanners.h"
#include "platform/desktop/MonetizationHelperFiles.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/services/Toast.h"

namespace {

using pl::AppLovinMax;

class AdsFullScreenTest : public pltest::AdsFixture {
protected:
    static std::vector<std::string> placements() {
        std::vector<std::string> out;
        for (const auto& r : records("appmetrica", "Placements")) out.push_back(r["params"].get<std::string>());
        return out;
    }
    // Counts show calls made to MAX, so a show that then fails is counted too.
    static size_t shows() { return maxRecords("showInterstitial", "Interstitial").size(); }
    /// Toasts need an activity to show in; a headless test has none.
    struct WithActivity {
        WithActivity() { pl::Application::setHeadless(false); }
        // Being a destructor, this puts headless mode back even when an ASSERT leaves the test
        // early.
        ~WithActivity() { pl::Application::setHeadless(true); }
    };
    /// Long enough for a 1 s ad to close and its close to be handled.
    void watchAd() { runFor(1.2f); }
};

TEST_F(AdsFullScreenTest, TheGateLetsTheFirstInterstitialThroughAndHoldsTheNextForTheDelay) {
    AdsManager& m = buildWithMax();
    m.ShowInterstitial("Complete");
    EXPECT_EQ(shows(), 1u);
    watchAd();
    EXPECT_EQ(placements(), std::vector<std::string>{R"({"Interstitial":"Complete"})"});

    m.ShowInterstitial("Complete");
    EXPECT_EQ(shows(), 1u) << "inside the gap";
    // The comparison is strict: at exactly the timer's value the gate is still shut, and 0.01 s
    // past it is open.
    m.InterstitialTimer = pl::Time::time();
    EXPECT_FALSE(m.ReadyForNextInterstitial()) << "equal time is refused";
    m.InterstitialTimer = pl::Time::time() - 0.01f;
    m.ShowInterstitial("Complete");
    EXPECT_EQ(shows(), 2u);
}

TEST_F(AdsFullScreenTest, TheGapIsTheRemoteDelayOfGameClockFromTheShow) {
    AdsManager& m = buildWithMax();
    AdsManager::RemoteSettings().NextInterstitialDelay = 3;
    // The game clock stands still between frames, so this is the same time that the show adds its
    // 3 s to.
    const float shownAt = pl::Time::time();
    m.ShowInterstitial("Complete");
    EXPECT_FLOAT_EQ(m.InterstitialTimer, shownAt + 3);
    EXPECT_FLOAT_EQ(m.AppOpenTimer, shownAt + 5) << "the app-open gap as well";
}

TEST_F(AdsFullScreenTest, ARewardingInterstitialPassesTheGateAndGrantsOnceWhenItCloses) {
    AdsManager& m = buildWithMax();
    // Shuts the gate first. A plain request would be refused now, but one that carries a reward
    // has to get through.
    m.ExtendInterstitialTime();
    int granted = 0;
    m.ShowInterstitial([&granted] { ++granted; }, "Bonus");
    EXPECT_EQ(shows(), 1u);
    EXPECT_EQ(m.InterstitialType(), AdFormat::RewardedInt);
    EXPECT_EQ(granted, 0);
    watchAd();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(placements(), std::vector<std::string>{R"({"RewardedInt":"Bonus"})"});
    // Granting clears the pending reward, so invoking it again does nothing.
    m.InvokeReward();
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsFullScreenTest, ShowAdsOffRefusesFullScreenRequestsWithoutAWord) {
    AdsManager& m = buildWithMax();
    // Switched off after the interstitial has loaded, so the refusal cannot come from a missing
    // ad.
    RemoteShowAds::instance->ShowAds = false;
    int granted = 0;
    m.ShowInterstitial("Complete");
    {
        // Without an activity the toast history would prove nothing; with one, an empty history
        // means that no toast was asked for.
        WithActivity phone;
        m.ShowRewarded([&granted] { ++granted; }, "Bonus");
    }
    watchAd();
    EXPECT_EQ(shows(), 0u);
    EXPECT_TRUE(maxRecords("showRewardedAd", "Rewarded").empty());
    EXPECT_TRUE(pl::ToastRecords::history().empty());
    EXPECT_FALSE(m.OnRewardComplete);
}

TEST_F(AdsFullScreenTest, ARewardedRequestOfflineSaysSoAndKeepsThePendingReward) {
    AdsManager& m = buildWithMax();
    int first = 0;
    // A reward and a placement are planted as if from an earlier request. The offline request must
    // turn back before it overwrites either, and the InvokeReward at the end shows that the old
    // callback is still there.
    m.OnRewardComplete = [&first] { ++first; };
    AnalyticsManager::PlacementName = "Earlier";
    profile_.online = false;
    pl::DeviceProfile::setCurrent(profile_);
    {
        WithActivity phone;
        m.ShowRewarded([] {}, "Bonus");
    }
    ASSERT_EQ(pl::ToastRecords::history().size(), 1u);
    EXPECT_EQ(pl::ToastRecords::history()[0].message, "Sorry, No Internet Connection!");
    EXPECT_EQ(pl::ToastRecords::history()[0].length, pl::ToastLength::Long);
    EXPECT_EQ(AnalyticsManager::PlacementName, "Earlier");
    m.InvokeReward();
    EXPECT_EQ(first, 1);
}

TEST_F(AdsFullScreenTest, ARewardedAdGrantsWhenEarnedAndReportsItsPlacementAtClose) {
    AdsManager& m = buildWithMax();
    int granted = 0;
    m.ShowRewarded([&granted] { ++granted; }, "Bonus");
    EXPECT_TRUE(maxRecords("showRewardedAd", "Rewarded").empty()) << "not loaded yet: the interstitial serves";
    watchAd();
    EXPECT_EQ(granted, 1);

    // The first request found no rewarded ad but left one loading, and during the 1.2 s of
    // watching it became ready for this one.
    m.ShowRewarded([&granted] { ++granted; }, "Bonus");
    EXPECT_EQ(maxRecords("showRewardedAd", "Rewarded").size(), 1u);
    watchAd();
    EXPECT_EQ(granted, 2);
    EXPECT_EQ(placements().back(), R"({"Rewarded":"Bonus"})");
}

TEST_F(AdsFullScreenTest, WithoutRewardedFillTheMaxInterstitialServesReportsRewardedIntAndGrantsOnce) {
    // Replaces the whole profile, so it has to come before the build.
    useShippedProfile("rewarded-nofill.json");
    AdsManager& m = buildWithMax();
    // Asks for the load outright, so that the missing rewarded ad is due to the failed fill and
    // not to nobody having asked.
    max().HasRewarded(true);
    runFor(0.3f);  // a rewarded load that does not fill
    int granted = 0;
    m.ShowRewarded([&granted] { ++granted; }, "Bonus");
    EXPECT_EQ(shows(), 1u);
    EXPECT_TRUE(maxRecords("showRewardedAd", "Rewarded").empty());
    watchAd();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(placements(), std::vector<std::string>{R"({"RewardedInt":"Bonus"})"});
    // Time for a late close or reload to grant a second time, which must not happen.
    runFor(3);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsFullScreenTest, ARewardedRequestWhoseAdFailsToShowGrantsNothingHoldsNothingSaysSoAndLoadsAgain) {
    struct Case {
        const char* served;  // the MAX format that serves the request
        const char* reported;
        bool rewardedLoaded;  // else the interstitial stands in
    };
    for (const Case c : {Case{"Rewarded", "Applovin Rewarded", true}, Case{"Interstitial", "Applovin RewardedInt", false}}) {
        SCOPED_TRACE(c.reported);
        TearDown();
        SetUp();
        // Both formats are set to fail, so the outcome does not depend on which of them serves the
        // request.
        profile_.services.ads.max.rewarded.showFail = {true};
        profile_.services.ads.max.interstitial.showFail = {true};
        pl::DeviceProfile::setCurrent(profile_);
        WithActivity activity;
        AdsManager& m = buildWithMax();
        // Without this load the interstitial from start-up is the one that serves.
        if (c.rewardedLoaded) {
            max().HasRewarded(true);
            runFor(0.3f);
        }
        const std::string load = c.rewardedLoaded ? "loadRewardedAd" : "loadInterstitial";
        // Taken before the show, so the check below is for exactly one more load, whatever was
        // loaded earlier.
        const size_t loadsBefore = maxRecords(load, c.served).size();
        int granted = 0;
        m.ShowRewarded([&granted] { ++granted; }, "Bonus");
        ASSERT_EQ(maxRecords(c.rewardedLoaded ? "showRewardedAd" : "showInterstitial", c.served).size(), 1u);
        // Far less than the 1 s of a shown ad: the screen is free because the show failed, not
        // because an ad closed.
        runFrames(3);
        EXPECT_FALSE(pl::SimScreen::covered()) << "nothing holds the game";
        EXPECT_EQ(maxRecords("displayFailed", c.served).size(), 1u);
        EXPECT_FALSE(m.OnRewardComplete) << "no close will come to grant it";
        EXPECT_EQ(maxRecords(load, c.served).size(), loadsBefore + 1) << "the format loads again";
        ASSERT_FALSE(pl::ToastRecords::history().empty());
        EXPECT_EQ(pl::ToastRecords::history().back().message, AdShowFailure::kRewardedToast);
        watchAd();
        EXPECT_EQ(granted, 0);
        EXPECT_TRUE(placements().empty()) << "no ad was shown to report";
        // The failure line is looked for in the helper log on disk. The name in it follows the
        // purpose, so an interstitial standing in for a reward is listed as RewardedInt.
        std::ifstream helper(dataDir() / pl::MonetizationHelperFiles::kLog);
        const std::string log((std::istreambuf_iterator<char>(helper)), std::istreambuf_iterator<char>());
        EXPECT_NE(log.find(std::string(c.reported) + " failed to show: Ad display failed"), std::string::npos) << log;
    }
}

TEST_F(AdsFullScreenTest, AnAppOpenAdThatFailsToShowBringsTheBannerBackAndLoadsAgain) {
    profile_.services.ads.max.appOpen.showFail = {true};
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = buildWithMax();
    m.ShowBanner();
    runFor(0.3f);
    ASSERT_TRUE(pl::MaxBanners::state("banner")->shown);
    max().ShowAppOpen();
    ASSERT_EQ(maxRecords("showAppOpenAd", "AppOpen").size(), 1u);
    // No frame has run yet: the banner is hidden within ShowAppOpen itself, before the result of
    // the show is known. The failure therefore has to undo the hide.
    EXPECT_FALSE(pl::MaxBanners::state("banner")->shown);
    runFrames(3);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_TRUE(pl::MaxBanners::state("banner")->shown) << "hidden for the show, back after its failure";
    EXPECT_FALSE(max().m_IsShowingAppOpenAd);
    EXPECT_EQ(maxRecords("loadAppOpenAd", "AppOpen").size(), 2u) << "set-up, then again after the failure";
}

TEST_F(AdsFullScreenTest, OnFlakyFillTwoFailuresBringExactlyOneRetryTwoGameSecondsAfterTheFirst) {
    useShippedProfile("flaky-fill.json");
    buildWithMax();
    // With 0.1 s latencies the first failure comes at about 0.2 s, the retry at about 2.2 s and
    // its failure at about 2.3 s. A second retry would fall near 4.3 s, still within this run.
    runFor(5);
    const auto loads = maxRecords("loadInterstitial", "Interstitial");
    const auto failures = maxRecords("loadFailed", "Interstitial");
    ASSERT_EQ(failures.size(), 2u);
    ASSERT_EQ(loads.size(), 2u) << "the first load and one retry";
    EXPECT_NEAR(loads[1]["t"].get<double>() - failures[0]["t"].get<double>(), AdNetworkAppLovin::kRetryDelay, 1e-6);
    // The flag allows one retry and is spent by it, so the second failure schedules none.
    EXPECT_FALSE(max().reqInterstitialOnFail);

    // A caller's request fills; the ready answer re-arms the retry.
    EXPECT_FALSE(max().HasInterstitial(true));
    runFor(0.2f);
    EXPECT_TRUE(max().HasInterstitial(false));
    EXPECT_TRUE(max().reqInterstitialOnFail);
}

TEST_F(AdsFullScreenTest, TheRetryWaitsOnTheGameClock) {
    useShippedProfile("flaky-fill.json");
    buildWithMax();
    runFor(0.1f);  // the first failure has been handled
    // With the time scale at 0 the game clock stops, and 5 s of frames bring the retry no closer.
    pl::Time::setTimeScale(0);
    runFor(5);
    EXPECT_EQ(maxRecords("loadInterstitial", "Interstitial").size(), 1u);
    pl::Time::setTimeScale(1);
    // Some of the 2 s wait had already passed before the pause, so 2.1 s more is enough for the
    // rest.
    runFor(2.1f);
    EXPECT_EQ(maxRecords("loadInterstitial", "Interstitial").size(), 2u);
}

TEST_F(AdsFullScreenTest, ThePropertiesAnswerWithoutStartingLoads) {
    AdsManager& m = buildWithMax();
    const size_t calls = logged("max").size();
    EXPECT_TRUE(m.HasInterstitial());
    EXPECT_FALSE(m.HasRewarded());
    // True although no rewarded ad is loaded, because the interstitial can stand in for one.
    EXPECT_TRUE(m.HasAnyRewarded());
    EXPECT_EQ(logged("max").size(), calls) << "no load was asked for";
}

}  // namespace

namespace {

// What the services log says of each interstitial request: "shown", else "refused" and why.
std::vector<std::string> decisions() {
    std::vector<std::string> out;
    for (const pl::Json::Value& r : pl::AnalyticsLog::records()) {
        // The log is shared with other services and decisions, so these three fields pick out the
        // interstitial ones.
        if (r["service"] != "ads" || r["kind"] != "decision" || r["name"] != "interstitial") continue;
        std::string text = r["name"].get<std::string>() + " " + r["outcome"].get<std::string>();
        if (r.contains("reason")) text += " " + r["reason"].get<std::string>();
        // Cut to whole seconds so that the text can be compared exactly.
        if (r.contains("gateSeconds")) text += " " + std::to_string(static_cast<int>(r["gateSeconds"].get<double>()));
        out.push_back(text);
    }
    return out;
}

TEST_F(AdsFullScreenTest, EachInterstitialRequestIsLoggedShownOrRefusedWithWhy) {
    AdsManager& m = build();
    AdsManager::RemoteSettings().NextInterstitialDelay = 30;
    m.ShowInterstitial("Complete");  // MAX not started: nothing loaded
    m.MaxShouldInitialize();
    max().Initialize();
    runFor(1);
    m.ShowInterstitial("Complete");
    watchAd();
    m.ShowInterstitial("Complete");
    m.ResetInterstitialTime();
    ConsentApplier::AnswerDue();
    m.ShowInterstitial("Complete");
    // The consent answer is marked as handled before ads are switched off, so the last refusal has
    // a single cause.
    ConsentApplier::AnswerHandled();
    RemoteShowAds::instance->ShowAds = false;
    m.ShowInterstitial("Complete");
    EXPECT_EQ(decisions(), (std::vector<std::string>{"interstitial refused notLoaded", "interstitial shown",
                                                     "interstitial refused gateClosed 29",
                                                     "interstitial refused consentPending",
                                                     "interstitial refused adsOff"}));
}

TEST_F(AdsFullScreenTest, ANegativeRemoteDelayReadsAsNoGapWithOneLogLine) {
    AdsManager& m = buildWithMax();
    AdsManager::RemoteSettings().NextInterstitialDelay = -20;
    const float now = pl::Time::time();
    // A delay of -20 counts as 0, so the timer lands on the present time and not 20 s before it.
    // The second call checks that the log line is not repeated.
    m.ExtendInterstitialTime();
    m.ExtendInterstitialTime();
    EXPECT_FLOAT_EQ(m.InterstitialTimer, now);
    size_t lines = 0;
    std::ifstream in(dataDir() / pl::MonetizationHelperFiles::kLog);
    // Each comparison adds 1 for a line that holds the text and 0 for one that does not.
    for (std::string line; std::getline(in, line);) lines += line.find("NextInterstitialDelay -20") != std::string::npos;
    EXPECT_EQ(lines, 1u);
}

}  // namespace
