// The simulated services on the engine's clock: a job due at real time T runs on its worker in the
// frame whose clock first reaches T, before that frame goes on, one job at a time across workers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "SdkFixture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/desktop/ServiceWorker.h"
#include "platform/services/AdMob.h"
#include "platform/services/AdMobBannerView.h"
#include "platform/services/AppLovinMax.h"
#include "platform/services/UserMessagingPlatform.h"

namespace {

class ServiceClockTest : public pltest::SdkFixture {};

TEST_F(ServiceClockTest, AJobRunsOnItsWorkerInTheFrameWhoseClockReachesItsDueTime) {
    pl::ServiceWorker worker("test");
    worker.post([this] { saw("due 0.05"); }, 0.05);
    runFrames(2);  // 0.02, 0.04
    EXPECT_TRUE(seen().empty());
    runFrames(1);  // 0.06
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_EQ(seen()[0].frame, 3);
    EXPECT_FALSE(seen()[0].onMainThread);
}

TEST_F(ServiceClockTest, DueJobsOfAllWorkersRunOneAtATimeByDueTimeThenPostOrder) {
    pl::ServiceWorker a("a"), b("b");
    a.post([this] { saw("a 0.1"); }, 0.1);
    b.post([this] { saw("b 0.05"); }, 0.05);
    a.post([this] { saw("a 0.05"); }, 0.05);
    b.post([this, &a] {
        saw("b 0");
        a.post([this] { saw("a posted by b"); });  // due now: still this frame
    });
    runFrames(5);
    EXPECT_EQ(seenNames(), (std::vector<std::string>{"b 0", "a posted by b", "b 0.05", "a 0.05", "a 0.1"}));
}

// Main-thread work a job hands over lands in the same frame, before Update.
struct UpdateCounter : pl::Component {
    int* updates = nullptr;
    void Update() override { ++*updates; }
};

TEST_F(ServiceClockTest, MainThreadHandOverRunsInTheJobsFrameBeforeTheGameUpdates) {
    int updates = 0, updatesAtHandOver = -1, frameAtHandOver = 0;
    pl::GameObject::create("counter").addComponent<UpdateCounter>().updates = &updates;
    runFrames(1);
    pl::ServiceWorker worker("test");
    worker.post(
        [&] {
            pl::ServiceWorker::postToMainThread([&] {
                updatesAtHandOver = updates;
                frameAtHandOver = pl::ServiceClock::frame();
            });
        },
        0.03);
    runFrames(3);  // frames 2, 3, 4: realtime 0.04 reaches 0.02 + 0.03 = 0.05 only in frame 3
    EXPECT_EQ(frameAtHandOver, 3);
    EXPECT_EQ(updatesAtHandOver, 2) << "frames 1 and 2 updated, frame 3 not yet";
}

TEST_F(ServiceClockTest, EveryServicesLogLineCarriesTheClockAndTheFrame) {
    runFrames(4);
    pl::AnalyticsLog::append(pl::AnalyticsLog::record("test", "call", "x"));
    const auto r = pl::AnalyticsLog::records().back();
    EXPECT_EQ(r.dump(), R"({"service":"test","kind":"call","name":"x","t":0.08,"frame":4})");
}

// Several SDK threads answering in the same frames still give one timeline.
TEST_F(ServiceClockTest, TwoRunsOfTheSameScriptWriteTheSameServicesLog) {
    const auto runOnce = [this] {
        std::filesystem::remove_all(dataDir());
        startEngine();
        script([](pl::ServiceScripts& s) {
            s.consent.region = pl::ConsentRegion::Eea;
            s.consent.updateLatency = 0.5;  // the same latency everywhere: answers fall in the same frames
            s.consent.timeOnForm = 0.5;
            s.ads.max.initLatency = 0.5;
            s.ads.admob.initLatency = 0.5;
            s.ads.max.interstitial.fill = {pl::AdLoadOutcome::NoFill, pl::AdLoadOutcome::Fill};
        });
        pl::AppLovinMax::initialize({"inter"});
        pl::AdMob::initialize([] {});
        pl::UserMessagingPlatform::requestConsentInfoUpdate(
            {}, [](auto) { pl::UserMessagingPlatform::loadAndShowConsentFormIfRequired([](auto) {}); });
        pl::AppLovinMax::sdkInitialized().subscribe([] { pl::AppLovinMax::loadInterstitial("inter"); });
        pl::AppLovinMax::interstitial().loadFailed.subscribe(
            [](const auto&, const auto&) { pl::AppLovinMax::loadInterstitial("inter"); });
        pl::AppLovinMax::interstitial().loaded.subscribe(
            [](const auto& unit, const auto&) { pl::AppLovinMax::showInterstitial(unit); });
        auto banner = pl::AdMobBannerView::create("b", pl::AdMob::kMediumRectangle, 6);
        banner->loadAd({});
        runFor(12);
        std::ifstream in(dataDir() / pl::AnalyticsLog::kFile);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string first = runOnce();
    EXPECT_NE(first.find(R"("name":"hidden")"), std::string::npos) << first;
    EXPECT_NE(first.find(R"("name":"formDismissed")"), std::string::npos);
    EXPECT_EQ(first, runOnce());
}

}  // namespace
