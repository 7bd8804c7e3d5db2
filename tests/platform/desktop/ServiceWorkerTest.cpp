/*
 * Covers a worker's life: jobs run on its own thread by due time, stop drops what is queued, and
 * destruction must work even during process exit. Delays are in seconds, and waiting for idle is
 * how the tests know that the jobs are done.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/desktop/ServiceWorker.h"

namespace {
// Constant-initialised, so its destructor runs at exit after those of statics made at first use.
std::unique_ptr<pl::ServiceWorker> gWorkerOutlivingEverything;
}  // namespace

namespace {

// Set only inside a death test's child, so it is destroyed among the exit-time statics.
std::unique_ptr<pl::ServiceWorker> gAtExit;

TEST(ServiceWorker, RunsJobsOffTheCallerInDueOrderFifoWhenEqual) {
    pl::ServiceWorker worker("test");
    std::mutex m;
    std::vector<int> order;
    std::thread::id ran;
    // Makes a job that records its number and thread; the lock is needed because the vector is
    // shared with the test's thread.
    auto push = [&](int v) {
        return [&, v] {
            std::lock_guard lock(m);
            order.push_back(v);
            ran = std::this_thread::get_id();
        };
    };
    worker.post(push(1), 0.05);  // later than the two below despite being first
    worker.post(push(2));
    worker.post(push(3));
    // Idle covers delayed jobs too, so the wait lasts until the job due at 0.05 has run.
    ASSERT_TRUE(worker.waitIdle());
    std::lock_guard lock(m);
    EXPECT_EQ(order, (std::vector<int>{2, 3, 1}));
    EXPECT_NE(ran, std::this_thread::get_id());
}

TEST(ServiceWorker, AThrowingJobDoesNotStopTheWorker) {
    pl::ServiceWorker worker("test");
    std::atomic<bool> after{false};
    // An exception leaving a thread's function would end the process, so it must be caught on the
    // way.
    worker.post([] { throw std::runtime_error("job failure"); });
    worker.post([&] { after = true; });
    ASSERT_TRUE(worker.waitIdle());
    EXPECT_TRUE(after);
}

TEST(ServiceWorker, StopDropsPendingJobsAndIgnoresLaterPosts) {
    pl::ServiceWorker worker("test");
    std::atomic<int> runs{0};
    // Due in 10 s, so it is still queued when the worker stops.
    worker.post([&] { ++runs; }, 10.0);
    worker.stop();
    worker.post([&] { ++runs; });
    // Idle within 0.1 s shows that the queued job was dropped, not merely left waiting.
    EXPECT_TRUE(worker.waitIdle(0.1));
    EXPECT_EQ(runs, 0);
}

TEST(ServiceWorker, StopAllQuietsEveryLiveWorker) {
    pl::ServiceWorker a("a"), b("b");
    std::atomic<int> runs{0};
    a.post([&] { ++runs; }, 10.0);
    b.post([&] { ++runs; }, 10.0);
    pl::ServiceWorker::stopAll();
    // A post after stopAll is ignored, just as after a single stop.
    a.post([&] { ++runs; });
    EXPECT_TRUE(pl::ServiceWorker::waitAllIdle(0.1));
    EXPECT_EQ(runs, 0);
}

TEST(ServiceWorker, AWorkerHeldInAStaticIsDestroyedCleanlyAtExit) {
    // The child makes the worker and leaves through std::exit, which runs static destructors; a
    // crash there would spoil the exit code of 0.
    EXPECT_EXIT(
        {
            gAtExit = std::make_unique<pl::ServiceWorker>("at-exit");
            gAtExit->post([] {});
            gAtExit->waitIdle();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

TEST(ServiceWorkerDeathTest, AWorkerEndingAfterEveryOtherStaticAtExitUnregistersSafely) {
    // This style runs the test binary afresh for the child, so it does not inherit the state left
    // by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            gWorkerOutlivingEverything = std::make_unique<pl::ServiceWorker>("late");
            gWorkerOutlivingEverything->post([] {});
            gWorkerOutlivingEverything->waitIdle();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
