/*
 * Runs the simulated AdMob SDK on scripted latencies, fills and revenues and checks what the app
 * would observe. A test scripts the profile, makes SDK calls, advances time with runFor or
 * runFrames, then compares the names that its handlers passed to saw(), in order. A frame is 0.02
 * s, so a latency of 0.1 s ends on frame 5. SimScreen tells whether an ad covers the game or a
 * banner is on screen, and the analytics records show what was logged.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/desktop/SimScreen.h"
#include "platform/services/AdMob.h"
#include "platform/services/AdMobBannerView.h"
#include "platform/services/AdMobFullScreenAd.h"

namespace {

using pl::AdLoadOutcome;
using pl::AdMob;
using pl::AdMobBannerView;
using pl::AdMobFullScreenAd;

// Gives the tests short, known latencies and times on ad, so that the waits in them can be worked
// out by hand. A test that needs other outcomes calls script() again on top of these values.
class AdMobTest : public pltest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        script([](pl::ServiceScripts& s) {
            s.ads.admob.initLatency = 0.1;
            s.ads.admob.banner.latency = 0.1;
            s.ads.admob.mrec.latency = 0.1;
            s.ads.admob.interstitial.latency = 0.1;
            // In currency units, while the paid event reports micros: 0.015 * 1,000,000 = 15000.
            s.ads.admob.interstitial.revenue = 0.015;
            s.ads.admob.interstitial.timeOnAd = 1;
            s.ads.admob.rewarded.latency = 0.1;
            s.ads.admob.rewarded.timeOnAd = 1;
            s.ads.bannerRefreshInterval = 1;
        });
    }
    // Loads one ad and waits for the answer, leaving "ad" or "error <code>" among the seen names.
    // Returns null when the load failed. The callback writes to a local variable by reference, so
    // the scripted latency has to stay below the 0.12 s run here.
    std::shared_ptr<AdMobFullScreenAd> loadAd(AdMobFullScreenAd::Kind kind) {
        std::shared_ptr<AdMobFullScreenAd> ad;
        AdMobFullScreenAd::load(kind, "ca-app-pub-3940256099942544/1033173712", {{{"npa", "1"}}},
                                [&](std::shared_ptr<AdMobFullScreenAd> a, std::optional<pl::AdMobError> e) {
                                    // The error is dereferenced only when there is no ad. This
                                    // line has to come before the move below, which empties the
                                    // pointer it tests.
                                    saw(a ? "ad" : "error " + std::to_string(e->code));
                                    ad = std::move(a);
                                });
        runFor(0.12f);
        return ad;
    }
};

TEST_F(AdMobTest, InitializationCompletesOnTheSdkThreadAfterItsLatency) {
    AdMob::setTagForUnderAgeOfConsent(true);
    AdMob::setRaiseAdEventsOnMainThread(false);
    AdMob::initialize([this] { saw("initialized"); });
    // Four frames make 0.08 s, short of the 0.1 s latency. The fifth reaches it.
    runFrames(4);
    EXPECT_TRUE(seen().empty());
    runFrames(1);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].frame, 5);
    EXPECT_FALSE(seen()[0].onMainThread);
    EXPECT_TRUE(AdMob::isInitialized());
    EXPECT_TRUE(AdMob::tagForUnderAgeOfConsent());
    // Calls and events share one log, so this also checks that the event follows the three calls.
    EXPECT_EQ(logged("admob"),
              (std::vector<std::string>{"call setTagForUnderAgeOfConsent", "call setRaiseAdEventsOnMainThread",
                                        "call initialize", "event initializationComplete"}));
}

TEST_F(AdMobTest, AnchoredAdaptiveHeightsStayBetween50And90DpAndAt15PercentOfTheScreen) {
    EXPECT_EQ(AdMob::fullWidth(), 360.f);
    EXPECT_EQ(AdMob::anchoredAdaptiveBannerSize(320).height, 50.f);
    EXPECT_EQ(AdMob::anchoredAdaptiveBannerSize(360).height, 56.f);
    EXPECT_EQ(AdMob::anchoredAdaptiveBannerSize(1000).height, 90.f);
    // At 360 dp across 960 pixels, a height of 540 pixels is 202.5 dp. 15% of that is about 30 dp,
    // so the 50 dp minimum wins.
    pl::Screen::setSize(960, 540);  // landscape: 15% of 202 dp is below 50
    EXPECT_EQ(AdMob::anchoredAdaptiveBannerSize(1000).height, 50.f);
    // The size was changed through a static call, so it is put back for whatever runs next.
    pl::Screen::setSize(pl::Screen::kDefaultWidth, pl::Screen::kDefaultHeight);
}

TEST_F(AdMobTest, ABannerViewIsVisibleOnceLoadedUnlessHiddenAndReloadsEveryInterval) {
    // The first load fills and the second does not. The last entry repeats, so later refreshes
    // fail as well.
    script([](pl::ServiceScripts& s) { s.ads.admob.banner.fill = {AdLoadOutcome::Fill, AdLoadOutcome::NoFill}; });
    auto view = AdMobBannerView::create("banner-unit", AdMob::anchoredAdaptiveBannerSize(320), 1);
    view->onLoaded.subscribe([this] { saw("loaded"); });
    view->onLoadFailed.subscribe([this](const pl::AdMobError& e) { saw("failed " + std::to_string(e.code)); });
    view->onPaid.subscribe(
        [this](const pl::AdValue& v) { saw("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode); });
    view->loadAd({{{"npa", "0"}, {"collapsible", "bottom"}}});
    // Comparing the dumped text also checks that the extras keep the order in which they were
    // given.
    EXPECT_EQ(records("admob", "loadBanner")[0]["extras"].dump(), R"({"npa":"0","collapsible":"bottom"})");
    runFor(0.12f);
    EXPECT_TRUE(view->isVisible());
    // The view reports itself visible as soon as it has loaded, but the simulated screen is read
    // after one more frame.
    runFrames(1);
    EXPECT_TRUE(pl::SimScreen::bannerShown("admob:1"));
    // Hiding does not stop the refreshes: both failures expected below arrive while the view is
    // hidden.
    view->hide();
    runFrames(1);
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(pl::SimScreen::bannerShown("admob:1"));
    // Long enough for two refreshes at the scripted interval of 1 s, but not for a third.
    runFor(2.3f);
    // 10000 micros are 0.01 USD. Only the filled load pays; the failed refreshes add nothing but
    // their error code, 3.
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"loaded", "paid 10000 USD", "failed 3", "failed 3"}));
    view->destroy();
    // Two more refreshes would fit into this time if destroy() left the chain running.
    runFor(2.1f);
    EXPECT_EQ(seen().size(), 4u) << "a destroyed view loads no more";
    EXPECT_FALSE(pl::SimScreen::bannerRect("admob:1"));
}

TEST_F(AdMobTest, FullScreenLoadsAnswerWithTheAdOrTheErrorAsScripted) {
    script([](pl::ServiceScripts& s) {
        // Each load takes the next entry, so the three loads below answer with code 3 for no fill,
        // code 0 for an error, and then an ad.
        s.ads.admob.interstitial.fill = {AdLoadOutcome::NoFill, AdLoadOutcome::Error, AdLoadOutcome::Fill};
    });
    for (int i = 0; i < 3; ++i) loadAd(AdMobFullScreenAd::Kind::Interstitial);
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"error 3", "error 0", "ad"}));
    for (const auto& s : seen()) EXPECT_FALSE(s.onMainThread);
}

TEST_F(AdMobTest, AShownAdPaysInMicrosRecordsTheImpressionAndClosesAfterTheUsersTime) {
    auto ad = loadAd(AdMobFullScreenAd::Kind::Interstitial);
    ASSERT_TRUE(ad);
    // The handlers are attached after the load and before show(), since these events belong to the
    // ad object and come from showing it.
    ad->onPaid.subscribe([this](const pl::AdValue& v) { saw("paid " + std::to_string(v.valueMicros)); });
    ad->onImpressionRecorded.subscribe([this] { saw("impression"); });
    ad->onFullScreenClosed.subscribe([this] { saw("closed"); });
    EXPECT_TRUE(ad->canShowAd());
    ad->show();
    // No frame has run since show(), so the ad must be used up inside the call itself, not when it
    // appears or closes.
    EXPECT_FALSE(ad->canShowAd()) << "an ad shows once";
    runFrames(2);
    EXPECT_TRUE(pl::SimScreen::covered());
    ad.reset();  // the ad lives on until its last event
    // With the two frames above this makes 1.14 s, past the scripted 1 s on the ad.
    runFor(1.1f);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"ad", "impression", "paid 15000", "closed"}));
}

TEST_F(AdMobTest, ARewardedAdEarnsBeforeItCloses) {
    auto ad = loadAd(AdMobFullScreenAd::Kind::Rewarded);
    ASSERT_TRUE(ad);
    ad->onFullScreenClosed.subscribe([this] { saw("closed"); });
    ad->show([this](const pl::AdMobReward&) { saw("earned"); });
    runFor(1.2f);
    // The order matters here: an app may decide on the reward in its close handler, so "earned"
    // has to be there first.
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"ad", "earned", "closed"}));
}

TEST_F(AdMobTest, AShowThatFailsUsesTheAdUpAndTellsOnlyTheFailure) {
    // One entry per show: the first fails and the second succeeds.
    script([](pl::ServiceScripts& s) { s.ads.admob.interstitial.showFail = {true, false}; });
    for (int show = 0; show < 2; ++show) {
        auto ad = loadAd(AdMobFullScreenAd::Kind::Interstitial);
        ASSERT_TRUE(ad);
        ad->onPaid.subscribe([this](const pl::AdValue&) { saw("paid"); });
        ad->onImpressionRecorded.subscribe([this] { saw("impression"); });
        ad->onFullScreenClosed.subscribe([this] { saw("closed"); });
        ad->onFullScreenFailed.subscribe([this](const pl::AdMobError& e) { saw("failed " + std::to_string(e.code)); });
        ad->show();
        EXPECT_FALSE(ad->canShowAd()) << "used up either way";
        runFrames(2);
        // Only the second show may cover the game.
        EXPECT_EQ(pl::SimScreen::covered(), show == 1);
        runFor(1.1f);
    }
    // The first round gives just "ad" and "failed 0". The second gives the full course of a shown
    // ad and no failure.
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"ad", "failed 0", "ad", "impression", "paid", "closed"}));
    ASSERT_EQ(records("admob", "fullScreenFailed").size(), 1u);
    EXPECT_EQ(records("admob", "fullScreenFailed")[0]["format"], "Interstitial");
}

TEST_F(AdMobTest, AProfileThatSetsNoAdKeysLoadsAndPaysAsDefaultJsonSays) {
    // Replaces the fixture's scripted profile, so the short latencies from SetUp no longer apply
    // in this test.
    ASSERT_TRUE(pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles/admob-on.json", profile_));
    pl::DeviceProfile::setCurrent(profile_);
    std::shared_ptr<AdMobFullScreenAd> ad;
    AdMobFullScreenAd::load(AdMobFullScreenAd::Kind::Interstitial, "unit", {},
                            [&](std::shared_ptr<AdMobFullScreenAd> a, std::optional<pl::AdMobError>) {
                                saw("ad");
                                ad = std::move(a);
                            });
    // Just over 40 frames of 0.02 s, enough for a latency of 0.8 s.
    runFor(0.81f);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].frame, 40) << "0.8 s, not the 0.5 s compiled into the reader";
    ad->onPaid.subscribe([this](const pl::AdValue& v) { saw("paid " + std::to_string(v.valueMicros)); });
    ad->show();
    runFrames(2);
    // 12000 micros are a revenue of 0.012, which comes from the profile files because this test
    // scripts none.
    EXPECT_EQ(seenNames().back(), "paid 12000");
}

TEST_F(AdMobTest, ADestroyedAdIsSafeToQueryAndShowsNothing) {
    auto ad = loadAd(AdMobFullScreenAd::Kind::Interstitial);
    ASSERT_TRUE(ad);
    ad->destroy();
    EXPECT_FALSE(ad->canShowAd());
    ad->show();
    // Longer than the 1 s an ad stays up, so a show that did happen would have left its impression
    // record by now.
    runFor(1.2f);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_TRUE(records("admob", "impressionRecorded").empty());
}

TEST_F(AdMobTest, EventsRaisedOnTheMainThreadWhenTheAppAsks) {
    // Has to be set before the load, whose callback is the event checked here. The other load
    // tests see it off the main thread.
    AdMob::setRaiseAdEventsOnMainThread(true);
    loadAd(AdMobFullScreenAd::Kind::Interstitial);
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_TRUE(seen()[0].onMainThread);
}

}  // namespace
