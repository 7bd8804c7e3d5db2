/*
 * Follows a punch from aim to result through simulated pointer frames. A press on the touch field
 * arms the punch, the ray under the pointer sizes and places the crosshair and sets the arm's hit
 * point, and the release throws. Each press or release runs one frame, so the checks after it see
 * what that frame left behind. Later tests go on to the character's fall and the level's
 * completion, and to presses that must not end in a hit.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "PunchFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

namespace {

using pltest::kBackWallZ;
using pltest::kCharacterAt;
using pltest::PunchFixture;

constexpr glm::vec2 kCentre{540, 960};
// Above the back wall: the cast from here meets nothing.
constexpr glm::vec2 kSky{540, 1900};

bool logged(const char* line) {
    const auto lines = pl::Log::recent();
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class AimingTest : public PunchFixture {};

TEST_F(AimingTest, TouchFieldTracksPressesThatBeginOnItAndShowsItsHintWhileIdle) {
    pl::GameObject& hint = pl::GameObject::create("Hint");
    field_->Help = &hint;
    press(kCentre);
    EXPECT_TRUE(FixedTouchField::Pressed);
    EXPECT_FALSE(hint.activeSelf());
    release(kCentre);
    EXPECT_FALSE(FixedTouchField::Pressed);
    EXPECT_TRUE(hint.activeSelf());

    press(kCentre);
    field_->setEnabled(false);  // a disabled field lets go of its press and leaves the hint alone
    // No frame has run since the field was disabled, so the press must be dropped inside
    // setEnabled itself and not on the next update.
    EXPECT_FALSE(FixedTouchField::Pressed);
    EXPECT_FALSE(hint.activeSelf());
    release(kCentre);  // the press had armed the punch in its first frame
    EXPECT_TRUE(arm().armTween.isActive());

    field_->setEnabled(true);
    EXPECT_TRUE(hint.activeSelf());
    press(kCentre + glm::vec2(300, 800));  // on the button
    EXPECT_FALSE(FixedTouchField::Pressed);
}

TEST_F(AimingTest, FirstPressedFrameArmsThePunchHidesTheHintShowsTheCrosshairAndCocksTheArm) {
    ASSERT_FALSE(crossAir().gameObject().activeSelf());
    ASSERT_TRUE(level().LevelTutorial->activeSelf());
    press(kCentre);
    EXPECT_TRUE(hitAble().canWork);
    EXPECT_FALSE(hitAble().onetimecall);
    EXPECT_FALSE(level().LevelTutorial->activeSelf());
    EXPECT_TRUE(crossAir().gameObject().activeSelf());
    EXPECT_TRUE(game().canFocusOnOtherPlayer);
    EXPECT_EQ(arm().PunchAnim->clip().name, "ReadyToPunch");
    // The ray through the screen centre runs along the z axis. It passes the character, whose body
    // spans x from 1.2 to 1.8, and meets the back wall.
    EXPECT_EQ(arm().hitPosition.z, kBackWallZ);
}

struct SurfaceCase {
    float distance;  // world units from the camera to the surface under the pointer
    float scale;
};

class CrosshairOnSurfaceTest : public AimingTest, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(CrosshairOnSurfaceTest, ShrinksWithDistanceAndSitsUnderThePointer) {
    // Must stand before the press, because the press runs the frame that casts the ray. It lies in
    // front of the back wall, so the ray stops here.
    wall(GetParam().distance);
    const glm::vec2 at = kCentre + glm::vec2(-60, 40);
    press(at);
    EXPECT_NEAR(crossAir().transform().localScale().x, GetParam().scale, 2e-3f);
    EXPECT_EQ(crossAir().transform().localScale(), glm::vec3(crossAir().transform().localScale().x));
    // The anchored position counts from the canvas centre while the pointer counts from the screen
    // corner: a pointer at (480, 1000) gives (-60, 40).
    EXPECT_NEAR(crossAir().anchoredPosition().x, -60, 1e-3f);
    EXPECT_NEAR(crossAir().anchoredPosition().y, 40, 1e-3f);
    EXPECT_EQ(hitAble().mouseScreenPosition, glm::vec3(at, 0));
    EXPECT_NEAR(arm().hitPosition.z, GetParam().distance, 1e-3f);
}

// Straight ahead the hit point's distance is the wall's; slightly off-centre it is a hair longer.
INSTANTIATE_TEST_SUITE_P(Distances, CrosshairOnSurfaceTest,
                         ::testing::Values(SurfaceCase{2.5f, 1.25f}, SurfaceCase{5, 1.0f}, SurfaceCase{20, 0.5f}));

TEST_F(AimingTest, HeadShotSticksAcrossTheBodyAndClearsOnTheGround) {
    const glm::vec3 feet = kCharacterAt;
    press(screenPoint(feet + glm::vec3(0, 1.9f, 0)));
    EXPECT_TRUE(hitAble().headShot);
    EXPECT_EQ(hitAble().ragdollHandler.get(), &character());
    EXPECT_EQ(crossAir().transform().localScale(), glm::vec3(2));
    // There is no release in between, so this is the same press dragged from the head down to the
    // body.
    press(screenPoint(feet + glm::vec3(0, 1, 0)));
    EXPECT_TRUE(hitAble().headShot);
    EXPECT_EQ(hitAble().playerrb.get(), part("Body").getComponent<pl::Rigidbody>());
    EXPECT_EQ(crossAir().transform().localScale(), glm::vec3(2));

    press(kCentre);  // the back wall
    EXPECT_FALSE(hitAble().headShot);
    EXPECT_FALSE(hitAble().playerrb);
    EXPECT_EQ(hitAble().ragdollHandler.get(), &character());  // kept off characters
    EXPECT_EQ(arm().hitPosition.z, kBackWallZ);

    const glm::vec2 before = crossAir().anchoredPosition();
    // With nothing under the pointer, the crosshair changes its scale but keeps its place, and the
    // arm keeps the hit point of the last surface met.
    press(kSky);
    EXPECT_EQ(crossAir().transform().localScale(), glm::vec3(hitAble().maxScale));
    EXPECT_EQ(crossAir().anchoredPosition(), before);
    EXPECT_EQ(arm().hitPosition.z, kBackWallZ);
}

TEST_F(AimingTest, ReleaseOfAPressThatBeganOnAButtonThrowsNoPunch) {
    // The fixture anchors the button at (300, 800) from the canvas centre, so this is its middle,
    // pixel (840, 1760).
    const glm::vec2 onButton = kCentre + glm::vec2(300, 800);
    const glm::vec3 rest = arm().arm->localScale();
    // Where the press began decides, not where it ends: dragging off the button and letting go
    // over the touch field must not throw either.
    for (glm::vec2 releaseAt : {onButton, kCentre}) {
        press(onButton);
        release(releaseAt);
        // Three frames are enough for a whole stretch, so a punch started by mistake would show in
        // the arm's scale.
        runFrames(3);
        EXPECT_FALSE(hitAble().canWork);
        EXPECT_EQ(arm().arm->localScale(), rest);
        EXPECT_EQ(arm().PunchAnim->clip().name, "StopAnim");
    }
}

TEST_F(AimingTest, PunchingTheLastCharacterCompletesTheLevelOnTheFollowingFrame) {
    const glm::vec2 body = screenPoint(kCharacterAt + glm::vec3(0, 1, 0));
    press(body);
    release(body);
    while (!hitAble().isAllDead && pl::Time::time() < 1) runFrames(1);
    // The loop above also stops once engine time reaches one second, so a punch that never lands
    // fails here instead of hanging the run.
    ASSERT_TRUE(hitAble().isAllDead);
    EXPECT_TRUE(character().damaged);
    // The fixture builds the parts kinematic; the hit hands them over to physics.
    EXPECT_FALSE(part("Body").getComponent<pl::Rigidbody>()->isKinematic());
    EXPECT_TRUE(game().canComplate);

    // Completion comes one frame after the death. Both flags are still set in the frame of the hit
    // and are used up by this one.
    runFrames(1);
    EXPECT_FALSE(hitAble().isAllDead);
    EXPECT_FALSE(game().canComplate);
    EXPECT_TRUE(logged("Hitable"));
}

TEST_F(AimingTest, DeathReportedWhileNobodyPressesStillCompletesTheLevel) {
    // Set by hand, with no press before it, to show that the flag is handled whether or not the
    // pointer is down.
    hitAble().isAllDead = true;
    runFrames(1);
    EXPECT_FALSE(hitAble().isAllDead);
    EXPECT_FALSE(game().canComplate);
}

TEST_F(AimingTest, PressWithinTheStretchKillsThePunchBeforeItLands) {
    const glm::vec2 body = screenPoint(kCharacterAt + glm::vec3(0, 1, 0));
    press(body);
    release(body);
    // Only the release's single frame has run, and the stretch needs more than one, so the fist is
    // still on its way. The 30 frames after it leave ample time for a punch that was not stopped
    // to land.
    press(body);
    runFrames(30);
    EXPECT_FALSE(character().damaged);
    EXPECT_FALSE(hitAble().isAllDead);
}

}  // namespace
