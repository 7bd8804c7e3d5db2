// The simulated services on the engine's clock: a job due at real time T runs on its worker in the
// frame whose clock first reaches T, before that frame goes on, one job at a time across workers.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/services/ServiceWorker.h"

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

}  // namespace
