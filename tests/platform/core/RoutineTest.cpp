/*
 * Exercises coroutines that components start and the engine's scheduler resumes frame by frame.
 * They cover waits in game and real time, nesting, exceptions, and stopping by handle, by
 * deactivation and by destruction. Several routines record their path by appending a decimal digit
 * to an integer, so 1234 reads as steps 1, 2, 3 and 4 in that order. The integers are locals of
 * the tests and are passed by pointer, so they have to outlive the routine's last step.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"
#include "support/EngineFixture.h"

namespace {

class Runner : public pl::Component {
public:
    std::vector<float> marks;  // real time at each step
    bool flag = false;

    pl::Routine waitGame(double seconds) {
        co_await pl::Wait::seconds(seconds);
        marks.push_back(pl::Time::realtimeSinceStartup());
    }
    pl::Routine waitReal(double seconds) {
        co_await pl::Wait::realtime(seconds);
        marks.push_back(pl::Time::realtimeSinceStartup());
    }
    pl::Routine inner(int* log) {
        *log = *log * 10 + 2;
        co_await pl::Wait::frame();
        *log = *log * 10 + 3;
    }
    pl::Routine outer(int* log) {
        *log = *log * 10 + 1;
        // Suspends this routine until the inner one has finished; digit 4 follows digit 3 within
        // the same frame.
        co_await inner(log);
        *log = *log * 10 + 4;
        // The condition is asked again as frames run. The lambda holds the component's pointer, so
        // the component must exist while the routine waits.
        co_await pl::Wait::until([this] { return flag; });
        *log = *log * 10 + 5;
    }
    pl::Routine failing(int* log) {
        *log = *log * 10 + 2;
        co_await pl::Wait::frame();
        throw std::runtime_error("no level");
    }
    pl::Routine awaitsFailing(int* log) {
        *log = *log * 10 + 1;
        co_await failing(log);
        *log = *log * 10 + 9;  // must not run
    }
    pl::Routine catchesFailing(int* log) {
        try {
            co_await awaitsFailing(log);
        } catch (const std::runtime_error&) {
            *log = *log * 10 + 3;
        }
        // The wait stands after the try block because C++ does not allow co_await inside a catch
        // handler.
        co_await pl::Wait::frame();
        *log = *log * 10 + 4;
    }
    pl::Routine forever(int* ticks) {
        // Never finishes by itself, so a counter that stops rising shows that the scheduler
        // dropped the routine.
        for (;;) {
            ++*ticks;
            co_await pl::Wait::frame();
        }
    }
};

using RoutineTest = pltest::EngineFixture;

TEST_F(RoutineTest, GameSecondsStretchWithTimeScaleButRealSecondsDoNot) {
    auto& r = pl::GameObject::create("r").addComponent<Runner>();
    pl::Time::setTimeScale(0.5f);
    r.startRoutine(r.waitGame(1.0));
    auto& real = pl::GameObject::create("q").addComponent<Runner>();
    real.startRoutine(real.waitReal(1.0));
    runFor(3.0f);
    ASSERT_EQ(r.marks.size(), 1u);
    // At half speed one game second takes two real ones. The tolerance is one frame of 0.02 s plus
    // a little for rounding.
    EXPECT_NEAR(r.marks[0], 2.0f, 0.021f);
    ASSERT_EQ(real.marks.size(), 1u);
    EXPECT_NEAR(real.marks[0], 1.0f, 0.021f);
}

TEST_F(RoutineTest, RealTimeWaitRunsWhileGameIsPaused) {
    auto& r = pl::GameObject::create("r").addComponent<Runner>();
    pl::Time::setTimeScale(0);
    // Both routines write to the same marks. The game-time wait cannot end at scale 0, so the
    // single mark near 0.5 must come from the other one.
    r.startRoutine(r.waitGame(0.1));
    r.startRoutine(r.waitReal(0.5));
    runFor(1.0f);
    ASSERT_EQ(r.marks.size(), 1u) << "only the real-time wait ended";
    EXPECT_NEAR(r.marks[0], 0.5f, 0.021f);
}

TEST_F(RoutineTest, NestedAwaitRunsInnerThenResumesOuter) {
    auto& r = pl::GameObject::create("r").addComponent<Runner>();
    int log = 0;
    r.startRoutine(r.outer(&log));
    EXPECT_EQ(log, 12) << "runs synchronously to the first wait";
    runFrames(1);
    // One frame resumes the inner routine (123), which ends and lets the outer one go on (1234) to
    // its next wait.
    EXPECT_EQ(log, 1234);
    runFrames(3);
    EXPECT_EQ(log, 1234);
    r.flag = true;
    runFrames(1);
    EXPECT_EQ(log, 12345);
    EXPECT_EQ(engine().routines().running(), 0u);
}

int failureLines() {
    const auto lines = pl::Log::recent();
    return static_cast<int>(std::count(lines.begin(), lines.end(), "routine failed: no level"));
}

TEST_F(RoutineTest, AChildsFailureEndsEveryRoutineAwaitingItWithOneLogLine) {
    auto& r = pl::GameObject::create("r").addComponent<Runner>();
    pl::Log::clearRecent();
    int log = 0;
    r.startRoutine(r.awaitsFailing(&log));
    runFrames(3);
    // The exception comes after the one-frame wait. Had the parent been resumed normally, it would
    // have appended 9 and left 129.
    EXPECT_EQ(log, 12) << "the parent does not resume as if the child had succeeded";
    EXPECT_EQ(failureLines(), 1);
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(RoutineTest, AParentThatCatchesItsChildsFailureGoesOnSilently) {
    auto& r = pl::GameObject::create("r").addComponent<Runner>();
    pl::Log::clearRecent();
    int log = 0;
    r.startRoutine(r.catchesFailing(&log));
    runFrames(3);
    // The exception first passes through the middle routine, which skips its 9, and is caught one
    // level up: 12 becomes 123, then 1234 a frame later.
    EXPECT_EQ(log, 1234);
    EXPECT_EQ(failureLines(), 0);
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(RoutineTest, StopsByHandleAndWithItsObject) {
    auto& r = pl::GameObject::create("r").addComponent<Runner>();
    int a = 0, b = 0;
    auto handle = r.startRoutine(r.forever(&a));
    r.startRoutine(r.forever(&b));
    runFrames(2);
    r.stopRoutine(handle);
    runFrames(2);
    // Starting counts 1 at once and each frame adds 1: a has 1 + 2 before it is stopped, b has 1 +
    // 4.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    r.gameObject().setActive(false);
    runFrames(2);
    EXPECT_EQ(b, 5) << "deactivation stops routines";
    r.gameObject().setActive(true);
    runFrames(2);
    EXPECT_EQ(b, 5) << "and they do not come back";

    auto& d = pl::GameObject::create("d").addComponent<Runner>();
    int c = 0;
    d.startRoutine(d.forever(&c));
    pl::destroy(&d.gameObject());
    runFrames(3);
    EXPECT_EQ(c, 2) << "ran in the destroy frame, then stopped";
    EXPECT_EQ(engine().routines().running(), 0u);
}

TEST_F(RoutineTest, InactiveComponentCannotStartRoutines) {
    auto& go = pl::GameObject::createInactive("r");
    auto& r = go.addComponent<Runner>();
    int a = 0;
    EXPECT_FALSE(r.startRoutine(r.forever(&a)));
    // Calling forever creates the routine without running its body. A refused start therefore
    // leaves the counter at 0, where an accepted one would have made it 1.
    EXPECT_EQ(a, 0);
}

}  // namespace

namespace {

class Stepper : public pl::Component {
public:
    int resumedFrame = 0;
    pl::Routine tenth() {
        co_await pl::Wait::seconds(0.1);
        resumedFrame = pl::Time::frameCount();
    }
};

TEST_F(RoutineTest, ATenthOfASecondIsFiveFixedFramesDespiteFloatSteps) {
    auto& s = pl::GameObject::create("s").addComponent<Stepper>();
    // Brings the frame count to 1, so five more frames end at 6.
    runFrames(1);
    s.startRoutine(s.tenth());
    runFrames(5);
    // 0.02f is slightly below 0.02, so five steps sum to just under 0.1. A strict comparison would
    // resume one frame late, at 7.
    EXPECT_EQ(s.resumedFrame, 6) << "0.02f five times falls short of 0.1 by rounding only";
}

}  // namespace
