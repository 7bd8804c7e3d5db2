/*
 * Exercises the simulated AppLovin MAX SDK for full-screen ads and banners. Tests script the fill
 * sequence, latency and revenue, initialize the SDK, subscribe through watch(), then load and show
 * while simulated time advances. Handlers add a short name per event to one list, so a single
 * comparison checks both which events came and in what order. Loads made before initialization has
 * finished do nothing, which is why nearly every test calls initialize() first.
 */
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/MaxBanners.h"
#include "platform/desktop/SimScreen.h"
#include "platform/services/AppLovinMax.h"

namespace {

using pl::AdLoadOutcome;
using pl::AppLovinMax;

// Holds the scripted values that the waits in the tests are worked out from. App open ads are not
// scripted here, so tests that use them either script them or wait longer.
class AppLovinMaxTest : public pltest::SdkFixture {
protected:
    void SetUp() override {
        SdkFixture::SetUp();
        script([](pl::ServiceScripts& s) {
            s.ads.max.initLatency = 0.1;
            s.ads.max.interstitial.latency = 0.2;
            s.ads.max.interstitial.timeOnAd = 1;
            s.ads.max.interstitial.revenue = 0.012;
            s.ads.max.interstitial.network = "Mintegral";
            s.ads.max.rewarded.latency = 0.2;
            s.ads.max.rewarded.timeOnAd = 1;
            s.ads.max.banner.latency = 0.1;
            s.ads.bannerRefreshInterval = 1;
        });
    }
    // Registers the four ad units and waits past the 0.1 s initialization. A failed ASSERT leaves
    // only this method, so the calling test would still carry on.
    void initialize() {
        AppLovinMax::initialize({"inter", "rewarded", "banner", "open"});
        runFor(0.2f);
        ASSERT_TRUE(AppLovinMax::isInitialized());
    }
    // Turns the events of one ad format into short names in the seen list. The event objects are
    // static and outlive a pass of a loop, so a test that watches the same format twice has to
    // clear() them in between, or each event is noted twice. Failures to display are not covered
    // here; tests subscribe to those themselves.
    void watch(pl::MaxAdEvents& events) {
        events.loaded.subscribe([this](const std::string& unit, const pl::MaxAdInfo&) { saw("loaded " + unit); });
        events.loadFailed.subscribe(
            [this](const std::string&, const pl::MaxErrorInfo& e) { saw("failed " + std::to_string(e.code)); });
        events.displayed.subscribe([this](const std::string&, const pl::MaxAdInfo&) { saw("displayed"); });
        events.revenuePaid.subscribe([this](const std::string&, const pl::MaxAdInfo& i) {
            // std::to_string writes six decimals, so 0.012 becomes "0.012000", and the first five
            // characters give "0.012".
            saw("revenue " + i.networkName + " " + std::to_string(i.revenue).substr(0, 5));
        });
        events.rewardReceived.subscribe([this](const std::string&, const pl::MaxAdInfo&) { saw("reward"); });
        events.hidden.subscribe([this](const std::string&, const pl::MaxAdInfo&) { saw("hidden"); });
    }
};

TEST_F(AppLovinMaxTest, InitializationAnswersOnTheSdkThreadAfterItsLatencyAndKeepsTheUnitOrder) {
    AppLovinMax::sdkInitialized().subscribe([this] { saw("initialized"); });
    AppLovinMax::loadInterstitial("inter");  // before init: nothing loads
    AppLovinMax::initialize({"inter", "rewarded", "banner", "open"});
    runFrames(4);  // 0.08 s
    EXPECT_TRUE(seen().empty());
    runFrames(1);  // 0.10 s
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].frame, 5);
    EXPECT_FALSE(seen()[0].onMainThread);
    // The dumped text fixes the order of the units as well as their names.
    EXPECT_EQ(records("max", "initialize")[0]["value"].dump(), R"(["inter","rewarded","banner","open"])");
    EXPECT_TRUE(records("max", "loaded").empty());
}

TEST_F(AppLovinMaxTest, LoadsFollowTheFillSequenceAndItsLastEntryRepeats) {
    script([](pl::ServiceScripts& s) {
        // One entry is taken per load. The fourth load runs past the end and gets the last entry,
        // Fill, again.
        s.ads.max.interstitial.fill = {AdLoadOutcome::NoFill, AdLoadOutcome::Error, AdLoadOutcome::Fill};
    });
    initialize();
    watch(AppLovinMax::interstitial());
    for (int i = 0; i < 4; ++i) {
        AppLovinMax::loadInterstitial("inter");
        // Ten frames of 0.02 s, exactly the scripted latency of 0.2 s.
        runFor(0.2f);
        // The first two loads fail and leave nothing to show, so the loop goes straight on to the
        // next load.
        if (!AppLovinMax::isInterstitialReady("inter")) continue;
        AppLovinMax::showInterstitial("inter");
        runFor(1.1f);
    }
    // NoFill is reported as 204 and Error as -5001. The two filled loads then give the same four
    // events each.
    const std::vector<std::string> expected{"failed 204",
                                            "failed -5001",
                                            "loaded inter",
                                            "displayed",
                                            "revenue Mintegral 0.012",
                                            "hidden",
                                            "loaded inter",
                                            "displayed",
                                            "revenue Mintegral 0.012",
                                            "hidden"};
    EXPECT_EQ(seenNames(), expected);
    for (const auto& s : seen()) EXPECT_FALSE(s.onMainThread) << s.name;
}

TEST_F(AppLovinMaxTest, AFullScreenAdTakesFocusAndHoldsTheGameForTheUsersTimeOnIt) {
    // Notes each focus change the engine passes on to components, as game code would receive it.
    struct FocusWatch : pl::Component {
        std::vector<bool>* changes = nullptr;
        void OnApplicationFocus(bool focused) override { changes->push_back(focused); }
    };
    std::vector<bool> focus;
    // The component keeps a pointer to the local vector, which must therefore exist for as long as
    // frames run.
    pl::GameObject::create("watch").addComponent<FocusWatch>().changes = &focus;
    initialize();
    watch(AppLovinMax::interstitial());
    AppLovinMax::loadInterstitial("inter");
    runFor(0.2f);
    ASSERT_TRUE(AppLovinMax::isInterstitialReady("inter"));
    AppLovinMax::showInterstitial("inter");
    EXPECT_FALSE(AppLovinMax::isInterstitialReady("inter")) << "an ad shows once";
    // The cover and the focus change are looked at only after frames have run, while readiness
    // above changes inside the show call.
    runFrames(2);
    EXPECT_TRUE(pl::SimScreen::covered());
    EXPECT_EQ(focus, std::vector<bool>{false});
    // Together with the two frames before, 1.04 s have passed, just over the 1 s the user spends
    // on the ad.
    runFor(1.0f);
    EXPECT_FALSE(pl::SimScreen::covered());
    // Exactly one loss and one return of focus. A repeated notification would make the vector
    // longer and fail the test.
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(seenNames().back(), "hidden");
}

TEST_F(AppLovinMaxTest, AFullScreenAdThatFailsToDisplayIsUsedUpWithoutCoverRevenueOrClose) {
    // The three formats have separate functions with the same signatures. Holding them as pointers
    // lets one loop run the same steps for each.
    struct Format {
        pl::MaxAdEvents& events;
        void (*load)(const std::string&);
        bool (*ready)(const std::string&);
        void (*show)(const std::string&);
        const char* unit;
    };
    const Format formats[] = {
        {AppLovinMax::interstitial(), AppLovinMax::loadInterstitial, AppLovinMax::isInterstitialReady,
         AppLovinMax::showInterstitial, "inter"},
        {AppLovinMax::rewarded(), AppLovinMax::loadRewardedAd, AppLovinMax::isRewardedAdReady,
         AppLovinMax::showRewardedAd, "rewarded"},
        {AppLovinMax::appOpen(), AppLovinMax::loadAppOpenAd, AppLovinMax::isAppOpenAdReady,
         AppLovinMax::showAppOpenAd, "open"},
    };
    script([](pl::ServiceScripts& s) {
        for (auto* f : {&s.ads.max.interstitial, &s.ads.max.rewarded, &s.ads.max.appOpen}) {
            f->latency = 0.1;
            f->timeOnAd = 1;
            // The first show of each format fails and the second succeeds.
            f->showFail = {true, false};
        }
    });
    initialize();
    for (const Format& f : formats) {
        watch(f.events);
        f.events.displayFailed.subscribe(
            [this](const std::string&, const pl::MaxErrorInfo& e) { saw("display failed " + std::to_string(e.code)); });
        for (int show = 0; show < 2; ++show) {
            f.load(f.unit);
            runFor(0.15f);
            ASSERT_TRUE(f.ready(f.unit)) << f.unit;
            f.show(f.unit);
            // The ad is used up whether or not the show succeeds, so this holds in both rounds.
            EXPECT_FALSE(f.ready(f.unit)) << f.unit;
            runFrames(2);
            EXPECT_EQ(pl::SimScreen::covered(), show == 1) << f.unit;
            // Lets the ad of the second round reach its close after 1 s. In the first round it
            // gives wrongly raised events time to appear.
            runFor(1.1f);
        }
        const auto names = seenNames();
        // names[0] is the first "loaded". With the failure at 1 and the next load at 2, there is
        // no room for a displayed, revenue or hidden event in between.
        EXPECT_EQ(names[1], "display failed -4205") << f.unit;
        EXPECT_EQ(names[2], "loaded " + std::string(f.unit)) << "the next load; nothing else came of the failed show";
        EXPECT_EQ(names.back(), "hidden") << "the next show shows";
        f.events.clear();
        // The indexes above count from the start of the list, so each format needs an empty one.
        clearSeen();
    }
}

TEST_F(AppLovinMaxTest, ARewardedAdRewardsOnlyWhenWatchedToTheEnd) {
    for (const bool watched : {true, false}) {
        script([watched](pl::ServiceScripts& s) { s.ads.max.rewarded.watchedToEnd = watched; });
        initialize();
        watch(AppLovinMax::rewarded());
        AppLovinMax::loadRewardedAd("rewarded");
        runFor(0.2f);
        AppLovinMax::showRewardedAd("rewarded");
        runFor(1.2f);
        const auto names = seenNames();
        // An ad closed early must give no reward at all, yet it still has to report "hidden".
        EXPECT_EQ(std::count(names.begin(), names.end(), "reward"), watched ? 1 : 0);
        EXPECT_EQ(names.back(), "hidden");
        if (watched) {
            EXPECT_EQ(names[names.size() - 2], "reward") << "the reward comes before the close";
        }
        // Without this the second pass would have two sets of handlers on the same events, and
        // each event would be noted twice.
        AppLovinMax::rewarded().clear();
        clearSeen();
    }
}

TEST_F(AppLovinMaxTest, OfflineLoadsFailAsNetworkErrorsAndTakeNoEntryOfTheSequence) {
    // If the offline load took an entry, the second load would fill. The expected 204 shows that
    // NoFill was still waiting for it.
    script([](pl::ServiceScripts& s) { s.ads.max.interstitial.fill = {AdLoadOutcome::NoFill, AdLoadOutcome::Fill}; });
    profile_.online = false;
    // Offline from the start and online from 0.5 s on. Initialization runs for 0.2 s, so the first
    // load is made and answered while offline.
    profile_.schedule = {{0.5, true}};
    pl::DeviceProfile::setCurrent(profile_);
    initialize();
    watch(AppLovinMax::interstitial());
    AppLovinMax::loadInterstitial("inter");
    // Takes the clock from 0.2 s to 0.6 s, past the moment the connection returns.
    runFor(0.4f);
    AppLovinMax::loadInterstitial("inter");  // online from 0.5 s
    runFor(0.3f);
    AppLovinMax::loadInterstitial("inter");
    runFor(0.3f);
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"failed -1009", "failed 204", "loaded inter"}));
}

TEST_F(AppLovinMaxTest, AHandlerMayUnsubscribeItselfInsideItsCallback) {
    initialize();
    auto& loaded = AppLovinMax::appOpen().loaded;
    // Declared before the subscription because the handler needs its own id, which is known only
    // once subscribe() has returned. The handler captures it by reference; a copy would still hold
    // 0.
    pl::ServiceEvent<std::string, pl::MaxAdInfo>::Id self = 0;
    self = loaded.subscribe([&](const std::string&, const pl::MaxAdInfo&) {
        saw("once");
        loaded.unsubscribe(self);
    });
    loaded.subscribe([this](const std::string&, const pl::MaxAdInfo&) { saw("always"); });
    for (int i = 0; i < 2; ++i) {
        AppLovinMax::loadAppOpenAd("open");
        // SetUp scripts nothing for app open ads, so these two waits must cover the load latency
        // and time on ad that the fixture's profile gives them.
        runFor(0.6f);
        AppLovinMax::showAppOpenAd("open");
        runFor(5.1f);
    }
    // The first round reaches both handlers, so removing one while the event is being raised must
    // not skip the next. The second round reaches only the one that stayed.
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"once", "always", "always"}));
}

TEST_F(AppLovinMaxTest, ABannerShowsAfterItsShowCallAndRefreshesOnTheProfilesInterval) {
    script([](pl::ServiceScripts& s) { s.ads.max.banner.fill = {AdLoadOutcome::Fill, AdLoadOutcome::NoFill}; });
    initialize();
    watch(AppLovinMax::banner());
    AppLovinMax::createBanner("banner", 7);
    AppLovinMax::setBannerExtraParameter("banner", "adaptive_banner", "true");
    AppLovinMax::setBannerWidth("banner", 320);
    AppLovinMax::startBannerAutoRefresh("banner");
    runFor(0.2f);
    // The state is tested on its own, since a banner can be loaded without being on screen.
    ASSERT_TRUE(pl::MaxBanners::state("banner")->loaded);
    EXPECT_FALSE(pl::SimScreen::bannerShown("max:banner")) << "loaded, not shown yet";
    AppLovinMax::showBanner("banner");
    runFrames(1);
    EXPECT_TRUE(pl::SimScreen::bannerShown("max:banner"));
    runFor(2.2f);  // two refreshes: no fill, and no fill again (the last entry repeats)
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"loaded banner", "failed 204", "failed 204"}));
    EXPECT_TRUE(pl::MaxBanners::state("banner")->loaded) << "a failed refresh keeps the shown ad";
    AppLovinMax::stopBannerAutoRefresh("banner");
    // Long enough for two more refreshes. The count staying at 3 shows that the chain has stopped.
    runFor(2.2f);
    EXPECT_EQ(seen().size(), 3u);
    AppLovinMax::startBannerAutoRefresh("banner");
    AppLovinMax::stopBannerAutoRefresh("banner");
    AppLovinMax::startBannerAutoRefresh("banner");  // restarts make one refresh chain, not three
    // Starting loads at once, which answers after 0.1 s, and refreshes once within this time. That
    // makes 3 + 2 = 5 events; a leftover chain would add its own.
    runFor(1.25f);
    EXPECT_EQ(seen().size(), 5u) << "a load at once and one a refresh interval later";
    AppLovinMax::destroyBanner("banner");
    runFrames(1);
    // Destroying removes the state altogether, whereas hiding a banner leaves it loaded.
    EXPECT_FALSE(pl::MaxBanners::state("banner"));
    EXPECT_FALSE(pl::SimScreen::bannerRect("max:banner"));
}

TEST_F(AppLovinMaxTest, ABannerPaysForEachAdThatLoadsOnScreenAndNotForOneThatLoadsHiddenOrFails) {
    script([](pl::ServiceScripts& s) {
        // The five loads below come out as fill, fill, no fill, fill and, from the repeated last
        // entry, fill.
        s.ads.max.banner.fill = {AdLoadOutcome::Fill, AdLoadOutcome::Fill, AdLoadOutcome::NoFill, AdLoadOutcome::Fill};
        s.ads.max.banner.revenue = 0.002;
    });
    initialize();
    watch(AppLovinMax::banner());
    // Creating the banner already starts its loads and refreshes; startBannerAutoRefresh is not
    // called in this test. Each wait below is sized to take in exactly one load result.
    AppLovinMax::createBanner("banner", 7);
    runFor(0.15f);  // the first load, hidden
    AppLovinMax::showBanner("banner");
    runFor(1.5f);  // a refresh on screen
    runFor(1.0f);  // a failed refresh on screen
    AppLovinMax::hideBanner("banner");
    runFor(1.0f);  // a refresh while hidden
    AppLovinMax::showBanner("banner");
    runFor(1.0f);  // a refresh on screen
    // Four loads fill but only the second and the fifth pay, because the first and the fourth
    // arrive while the banner is hidden. Showing it later does not pay for an ad that loaded
    // unseen.
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"loaded banner", "loaded banner", "revenue AppLovin 0.002",
                                                     "failed 204", "loaded banner", "loaded banner",
                                                     "revenue AppLovin 0.002"}));
    // The log has to agree with the events: one record per payment, and none for hidden or failed
    // loads.
    const auto paid = records("max", "revenuePaid");
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0]["format"], "Banner");
    EXPECT_EQ(paid[0]["unit"], "banner");
    EXPECT_EQ(paid[0]["revenue"], 0.002);
}

}  // namespace
