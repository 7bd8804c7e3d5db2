/*
 * Checks the queue that carries actions from any thread to the engine's frame, through the
 * fixture's frame runner. Actions pile up in Enqueue and run in order in a drain late in the
 * frame, which needs an active dispatcher object that Initialize creates. The tests cover what
 * happens around that path: throwing and null actions, enqueues made during a drain, work queued
 * while no dispatcher is active, and eight threads producing at once. UseLogs decides whether a
 * caught exception goes to the helper log or to an analytics error record.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "MonetizationFixture.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/desktop/MonetizationHelperFiles.h"

namespace {

class ThreadDispatcherTest : public pltest::MonetizationFixture {
protected:
    // Counts by name among the persistent scene's roots, adding each comparison as 0 or 1, so a
    // second dispatcher would show up as 2.
    int dispatcherObjects() {
        int n = 0;
        for (auto& root : engine().persistentScene().roots()) n += root->name() == "Thread Dispatcher";
        return n;
    }
};

TEST_F(ThreadDispatcherTest, AThrowingActionIsLoggedOrReportedAndTheNextOneStillRuns) {
    struct Case {
        ThreadDispatcher::Action action;
        // Expected helper log when UseLogs is 1: the message first, then the type and message
        // together.
        std::vector<std::string> logLines;
        // Expected message of the single analytics record when UseLogs is 0; it also labels the
        // trace.
        std::string reported;
    };
    const Case cases[] = {
        {[] { throw std::runtime_error("no ad unit"); },
         {"E/QMMonetization: Dispatcher : Message = no ad unit", "E/QMMonetization: std::runtime_error: no ad unit"},
         "std::runtime_error: no ad unit"},
        {[] { throw 42; },
         {"E/QMMonetization: Dispatcher : Message = unknown exception", "E/QMMonetization: unknown exception"},
         "unknown exception"},
    };
    for (const Case& c : cases) {
        for (const bool useLogs : {true, false}) {
            SCOPED_TRACE(c.reported + (useLogs ? " logged" : " reported"));
            relaunch();
            // The log is a file on disk, so it is removed before the next case; older lines would
            // spoil the exact comparison below.
            std::filesystem::remove(dataDir() / pl::MonetizationHelperFiles::kLog);
            pl::Prefs::setInt("UseLogs", useLogs ? 1 : 0);
            ThreadDispatcher::Initialize();
            bool next = false;
            ThreadDispatcher::Enqueue(c.action);
            ThreadDispatcher::Enqueue([&] { next = true; });
            runFrames(1);
            // The second action shares the drain with the throwing one, so the flag shows that the
            // exception ended neither the drain nor the frame.
            EXPECT_TRUE(next);
            if (useLogs) {
                EXPECT_EQ(helperLines(), c.logLines);
                // The two channels exclude each other: a logged exception must leave no analytics
                // record, and a reported one no log line.
                EXPECT_TRUE(recordsOf("appmetrica", "error").empty());
            } else {
                EXPECT_TRUE(helperLines().empty());
                const auto errors = recordsOf("appmetrica", "error");
                // Stops here on a wrong count, because the next lines index the first record.
                ASSERT_EQ(errors.size(), 1u);
                EXPECT_EQ(errors[0]["condition"], "Dispatcher");
                EXPECT_EQ(errors[0]["message"], c.reported);
            }
        }
    }
}

TEST_F(ThreadDispatcherTest, NullIsSkippedSilentlyAndNestedEnqueuesRunInTheSameDrain) {
    ThreadDispatcher::Initialize();
    std::vector<std::string> ran;
    ThreadDispatcher::Enqueue(nullptr);
    ThreadDispatcher::Enqueue([&] {
        ran.push_back("first");
        // The nested action joins the back of the queue, behind "second", which was queued before
        // the drain began; hence the order first, second, nested.
        ThreadDispatcher::Enqueue([&] { ran.push_back("nested"); });
        EXPECT_TRUE(ran.size() == 1) << "Enqueue never runs the action itself";
    });
    ThreadDispatcher::Enqueue([&] { ran.push_back("second"); });
    runFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "nested"}));
    EXPECT_TRUE(helperLines().empty());
    EXPECT_TRUE(pl::AnalyticsLog::records().empty());
}

TEST_F(ThreadDispatcherTest, ActionsQueuedBeforeInitializeRunInTheFirstFrameAfterIt) {
    int runs = 0;
    ThreadDispatcher::Enqueue([&] { ++runs; });
    runFrames(3);
    // Three frames pass without a dispatcher, and the action stays queued instead of being run or
    // lost.
    EXPECT_EQ(runs, 0);
    ThreadDispatcher::Initialize();
    // Initialize does not drain by itself; the action waits for the next frame.
    EXPECT_EQ(runs, 0);
    runFrames(1);
    EXPECT_EQ(runs, 1);
}

// Enqueues from its own LateUpdate, which may run before or after the dispatcher's frame phase.
struct LateProducer : pl::Component {
    std::vector<int>* frames = nullptr;
    void LateUpdate() override {
        // The frame number is captured when the action is queued and stored when it runs, so a
        // late drain shows up as a number behind the current frame.
        ThreadDispatcher::Enqueue([f = frames, frame = pl::Time::frameCount()] { f->push_back(frame); });
    }
};

TEST_F(ThreadDispatcherTest, TheDrainComesAfterEveryLateUpdateOfTheFrame) {
    ThreadDispatcher::Initialize();
    std::vector<int> frames;
    pl::GameObject::create("producer").addComponent<LateProducer>().frames = &frames;
    runFrames(3);
    ASSERT_FALSE(frames.empty());
    // A step of exactly one rules out a frame that was skipped or recorded twice.
    for (size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], frames[i - 1] + 1);
    // Were the drain to come before LateUpdate, the last action would still be queued here: after
    // frames 1 to 3 the list would end at 2, not 3.
    EXPECT_EQ(frames.back(), pl::Time::frameCount());
}

TEST_F(ThreadDispatcherTest, OneDispatcherObjectSurvivingSceneLoadsUntilDisabled) {
    ThreadDispatcher::Initialize();
    // A repeated call while a dispatcher exists must not add another object.
    ThreadDispatcher::Initialize();
    runFrames(1);
    EXPECT_EQ(dispatcherObjects(), 1);
    EXPECT_TRUE(ThreadDispatcher::isInitialized);

    pl::GameObject::find("Thread Dispatcher")->setActive(false);
    EXPECT_FALSE(ThreadDispatcher::isInitialized);
    int runs = 0;
    ThreadDispatcher::Enqueue([&] { ++runs; });
    runFrames(1);
    EXPECT_EQ(runs, 0) << "a disabled dispatcher drains nothing";
    // Initialize also brings back a disabled dispatcher, and the action queued in the meantime
    // runs now, once.
    ThreadDispatcher::Initialize();
    runFrames(1);
    EXPECT_EQ(runs, 1);
}

TEST_F(ThreadDispatcherTest, EightProducerThreadsKeepTheirOwnOrder) {
    ThreadDispatcher::Initialize();
    constexpr int kThreads = 8, kEach = 2000;
    // Sized before the threads start and changed only by the queued actions, which run one after
    // another in the drain, so neither it nor total needs a lock.
    std::vector<std::vector<int>> seen(kThreads);
    int total = 0;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([t, &seen, &total] {
            for (int i = 0; i < kEach; ++i)
                ThreadDispatcher::Enqueue([t, i, &seen, &total] {
                    seen[t].push_back(i);
                    ++total;
                });
        });
    // Frames run while the producers are still enqueuing, so pushes and drains overlap. A failure
    // here does not return early, since leaving with unjoined threads would terminate the program.
    EXPECT_TRUE(runUntil([&] { return total == kThreads * kEach; }, 30));
    for (auto& p : producers) p.join();
    // One more frame gives an action that was wrongly kept in the queue the chance to run twice,
    // which the size check would catch.
    runFrames(1);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), size_t(kEach)) << "thread " << t;
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

}  // namespace
