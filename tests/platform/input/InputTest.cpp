// Pointer state as the game reads it, fed from simulated and queued events through the input module.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "support/EngineFixture.h"

namespace {

using pl::Input;
using pl::PointerEvent;
using pl::TouchPhase;
using Kind = PointerEvent::Kind;

// Registers an InputModule with the engine, so events fed in between frames become the state that
// the Input getters return. Each test therefore follows one order: feed events, run a frame, then
// read.
class InputState : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The engine gets the address of a fixture member, so the fixture keeps ownership and the
        // module lives as long as the fixture does.
        engine().addModule(&module_);
    }
    pl::InputModule module_;
};

// Both events arrive before a single frame, yet the release is held back to the next one. A tap
// shorter than a frame thus still shows a frame with the button down: Began on the first frame,
// Ended on the second, no touch on the third.
TEST_F(InputState, PressAndReleaseInOneFrameAreSeenOnTwoFrames) {
    Input::simulatePointer(true, {100, 200});
    Input::simulatePointer(false, {100, 200});
    runFrames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);

    runFrames(1);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);

    runFrames(1);
    EXPECT_FALSE(Input::getMouseButtonUp(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200)) << "the last position stays after release";
}

// The delta is measured from the previous frame's position, so (10, 10) to (30, 50) gives (20,
// 40). A frame without events keeps the touch alive as Stationary with a zero delta.
TEST_F(InputState, DragReportsMovesDeltasAndStillFrames) {
    Input::simulatePointer(true, {10, 10});
    runFrames(1);
    // Pressed again while already down counts as a move, so button-down is not raised a second
    // time.
    Input::simulatePointer(true, {30, 50});
    runFrames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(20, 40));
    EXPECT_EQ(Input::mousePosition(), glm::vec2(30, 50));
    EXPECT_TRUE(Input::getMouseButton(0));
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    runFrames(1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::getTouch(0).deltaPosition, glm::vec2(0));
}

TEST_F(InputState, HoveringMovesTheMouseWithoutATouch) {
    Input::simulatePointer(false, {5, 6});
    runFrames(1);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(5, 6));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputState, SecondFingerCountsOnlyWithMultiTouch) {
    struct Case {
        bool multiTouch;
        int expectedTouches;
    };
    for (const Case c : {Case{true, 2}, Case{false, 1}}) {
        SCOPED_TRACE(c.multiTouch ? "multi-touch on" : "multi-touch off");
        Input::setMultiTouchEnabled(c.multiTouch);
        Input::queue({Kind::Down, 0, {10, 10}});
        Input::queue({Kind::Down, 1, {300, 400}});
        runFrames(1);
        ASSERT_EQ(Input::touchCount(), c.expectedTouches);
        EXPECT_EQ(Input::mousePosition(), glm::vec2(10, 10)) << "the first finger drives the mouse";
        if (c.multiTouch) {
            EXPECT_EQ(Input::getTouch(1).fingerId, 1);
        }
        // The default touch has finger id 0, which is also a real finger's id, so the id alone
        // does not tell whether a touch exists.
        EXPECT_EQ(Input::getTouch(5).fingerId, 0) << "out of range gives a default touch";
        // Both fingers are lifted so that the next case starts with no touches. Two frames are
        // needed: the first reports the touches as Ended, the second drops them. With multi-touch
        // off, the release of finger 1 is for a finger that was never counted.
        Input::queue({Kind::Up, 1, {300, 400}});
        Input::queue({Kind::Up, 0, {10, 10}});
        runFrames(2);
        EXPECT_EQ(Input::touchCount(), 0);
    }
}

// The mouse button follows finger 0 and does not pass to finger 1. The ended touch is still listed
// for the frame of its release, which is why two touches are counted.
TEST_F(InputState, PrimaryReleaseEndsTheMouseButtonWhileAnotherFingerStays) {
    Input::queue({Kind::Down, 0, {10, 10}});
    Input::queue({Kind::Down, 1, {50, 50}});
    runFrames(1);
    Input::queue({Kind::Up, 0, {12, 12}});
    runFrames(1);
    EXPECT_TRUE(Input::getMouseButtonUp(0));
    EXPECT_FALSE(Input::getMouseButton(0));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(InputState, OnlyButtonZeroIsAPointer) {
    Input::simulatePointer(true, {1, 1});
    runFrames(1);
    EXPECT_TRUE(Input::getMouseButtonDown(0));
    EXPECT_FALSE(Input::getMouseButtonDown(1));
    EXPECT_FALSE(Input::getMouseButton(1));
}

// Blocking filters what is read and not what is taken in: the press is processed as usual but
// hidden from plain reads. The mouse position is not filtered.
TEST_F(InputState, BlockedGameReadsNoPressesWhileTheSystemStillDoes) {
    Input::setGameBlocked(true);
    Input::simulatePointer(true, {100, 200});
    runFrames(1);
    EXPECT_FALSE(Input::getMouseButtonDown(0));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::mousePosition(), glm::vec2(100, 200));
    {
        // Reads see past the block while this object lives, so the braces matter: after them, the
        // same query is filtered again.
        const Input::SystemRead read;
        EXPECT_TRUE(Input::getMouseButtonDown(0));
        EXPECT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::getTouch(0).position, glm::vec2(100, 200));
    }
    EXPECT_FALSE(Input::getMouseButton(0));
    // The held press shows at once, without another frame, since the state was kept up to date
    // behind the block.
    Input::setGameBlocked(false);
    EXPECT_TRUE(Input::getMouseButton(0));
}

}  // namespace
