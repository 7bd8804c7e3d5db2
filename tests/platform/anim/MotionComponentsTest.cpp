/*
 * Runs tweens, steady rotation and path following in fixed time steps and compares the transforms
 * with values worked out by hand. A test places an object, adds a component with its settings,
 * advances the frames and reads the result. Expected values count from the component's first
 * frame, so time a component spends disabled or not yet played must not add to its motion. One
 * test builds the same components from JSON descriptions instead and checks the error text of
 * wrong ones.
 */
#include <string>

#include "AnimFixture.h"
#include "platform/anim/AnimationTemplates.h"
#include "platform/anim/AutoRotate.h"
#include "platform/anim/PathMover.h"
#include "platform/anim/SceneTweenAnimation.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace {

using namespace pl;
using pltest::angleBetween;
using Json = nlohmann::ordered_json;

class MotionTest : public pltest::AnimFixture {
protected:
    // Frames are 0.02 s; the first frame's Start and Update already advance one frame.
    void runSeconds(float s) { runFrames(static_cast<int>(std::lround(s / 0.02f))); }
};

TEST_F(MotionTest, DoorSwingsBackAndForthForever) {
    GameObject& door = GameObject::create("Door");
    // A start yaw other than 0 shows that rotateBy adds to the pose the object already has; yaw
    // below measures from these 10 degrees.
    door.transform().setLocalEulerAngles({0, 10, 0});
    SceneTweenSettings s;
    s.rotateBy = {0, 90, 0};
    s.ease = Ease::Linear;
    s.loops = -1;
    // The duration and loop type keep their defaults, and the steps below rely on them: one second
    // per swing, then back the same way.
    s.delay = 0.5f;
    door.addComponent<SceneTweenAnimation>(s);
    const auto yaw = [&] { return angleBetween(door.transform().localRotation(), eulerDegrees({0, 10, 0})); };
    // The checks fall at 0.4, 1.0, 1.5, 2.0, 2.5 and 3.0 s. Less the 0.5 s delay, the swing is at
    // 0.5 s for 45 degrees, 1 s for 90, 1.5 s for 45 and 2 s for 0. The delay therefore counts
    // once, not before every loop.
    struct Step {
        float after;  // seconds since the last check
        float degrees;
    } steps[] = {{0.4f, 0}, {0.6f, 45}, {0.5f, 90}, {0.5f, 45}, {0.5f, 0}, {0.5f, 45}};
    for (const Step& step : steps) {
        runSeconds(step.after);
        EXPECT_NEAR(yaw(), step.degrees, 1.5f) << "at " << Time::time();
    }
}

TEST_F(MotionTest, FiniteLoopsStopAtTheRightEnd) {
    // Restart ends at the far end whatever the count. Yoyo ends at the start after an even number
    // of loops and at the far end after an odd one.
    struct Case {
        LoopType type;
        int loops;
        float endZ;
    } cases[] = {{LoopType::Restart, 2, 2}, {LoopType::Yoyo, 2, 0}, {LoopType::Yoyo, 3, 2}, {LoopType::Restart, 1, 2}};
    for (const Case& c : cases) {
        GameObject& prop = GameObject::create("Prop");
        SceneTweenSettings s;
        s.moveBy = {0, 0, 2};
        // scaleTo is a target while moveBy is an offset: endZ 2 goes with scale 2, and endZ 0 with
        // the original scale 1.
        s.scaleTo = glm::vec3(2);
        s.duration = 0.5f;
        s.loops = c.loops;
        s.loopType = c.type;
        auto& tween = prop.addComponent<SceneTweenAnimation>(s);
        // The extra 0.1 s carries the tween past its end: two loops run for 1.1 s, or 55 frames.
        runSeconds(0.5f * static_cast<float>(c.loops) + 0.1f);
        EXPECT_FALSE(tween.isPlaying());
        EXPECT_NEAR(prop.transform().localPosition().z, c.endZ, 1e-4f) << c.loops << " loops";
        EXPECT_NEAR(prop.transform().localScale().x, 1 + c.endZ / 2, 1e-4f);
        destroy(&prop);
    }
}

TEST_F(MotionTest, WithoutAutoplayItWaitsForPlayAndTurnsAnyAngle) {
    GameObject& wheel = GameObject::create("Wheel");
    SceneTweenSettings s;
    // A full turn starts and ends at the same orientation, so blending between the two end
    // rotations would not move at all. The check half way, at 180 degrees, catches that.
    s.rotateBy = {0, 360, 0};
    s.ease = Ease::Linear;
    s.autoplay = false;
    s.loopType = LoopType::Restart;
    auto& tween = wheel.addComponent<SceneTweenAnimation>(s);
    // This second of waiting must not count once play is called, or the angle below would be
    // wrong.
    runSeconds(1);
    EXPECT_FALSE(tween.isPlaying());
    tween.play();
    runSeconds(0.5f);
    EXPECT_LT(angleBetween(wheel.transform().forward(), glm::vec3(0, 0, -1)), 2.f) << "half a full turn";
}

TEST_F(MotionTest, DescriptionsBuildTheComponentsAndNameTheirMistakes) {
    // Has to come before the descriptions below, which name these components by their type
    // strings.
    registerAnimationComponents();
    const Json good = Json::parse(R"({"name": "Sign", "components": [
        {"type": "SceneTweenAnimation", "moveBy": [0, 1, 0], "duration": 2, "ease": "OutBack", "loops": -1,
         "loopType": "restart", "autoplay": false},
        {"type": "AutoRotate", "speed": -45, "axis": [0, 0, 1]},
        {"type": "PathMover", "points": [[0, 0, 5], [5, 0, 5]], "speed": 3, "loop": true, "enabled": false}]})");
    InstantiateResult r = Templates::instantiateDescription(good);
    // Stops the test here on failure, because r.object is dereferenced below.
    ASSERT_TRUE(r) << r.error;
    const auto* tween = r.object->getComponent<SceneTweenAnimation>();
    ASSERT_TRUE(tween);
    EXPECT_EQ(tween->settings().ease, Ease::OutBack);
    EXPECT_EQ(tween->settings().loops, -1);
    EXPECT_EQ(tween->settings().loopType, LoopType::Restart);
    EXPECT_FALSE(tween->settings().autoplay);
    EXPECT_EQ(r.object->getComponent<AutoRotate>()->degreesPerSecond(), -45);
    EXPECT_FALSE(r.object->getComponent<PathMover>()->enabled());

    // mentions is text the error must contain: the key at fault, or for the unknown ease the bad
    // value itself.
    struct Bad {
        const char* component;
        const char* mentions;
    } bad[] = {
        {R"({"type": "SceneTweenAnimation", "ease": "Wobbly"})", "Wobbly"},
        {R"({"type": "SceneTweenAnimation", "duration": 0})", "duration"},
        {R"({"type": "SceneTweenAnimation", "loops": 0})", "loops"},
        {R"({"type": "SceneTweenAnimation", "loopType": "pingpong"})", "loopType"},
        {R"({"type": "SceneTweenAnimation", "moveBy": [1, 2]})", "moveBy"},
        {R"({"type": "AutoRotate", "axis": [0, 0, 0]})", "axis"},
        {R"({"type": "PathMover", "points": [[0, 0], [1, 2, 3]]})", "points"},
    };
    for (const Bad& b : bad) {
        // The outer braces become an object because each inner pair starts with a string.
        // Json::array states that the single component is a list, which braces alone would leave
        // unclear.
        Json d = {{"name", "Broken"}, {"components", Json::array({Json::parse(b.component)})}};
        InstantiateResult broken = Templates::instantiateDescription(d);
        EXPECT_FALSE(broken) << b.component;
        EXPECT_NE(broken.error.find(b.mentions), std::string::npos) << broken.error;
    }
}

TEST_F(MotionTest, AutoRotateTurnsUntilDisabled) {
    GameObject& fan = GameObject::create("Fan");
    auto& spin = fan.addComponent<AutoRotate>(90.f, glm::vec3(0, 1, 0));
    runSeconds(1);
    // At 90 degrees per second about +y, one second takes forward from +z to +x. The same
    // direction is expected after another second disabled.
    EXPECT_LT(angleBetween(fan.transform().forward(), glm::vec3(1, 0, 0)), 1.f);
    spin.setEnabled(false);
    runSeconds(1);
    EXPECT_LT(angleBetween(fan.transform().forward(), glm::vec3(1, 0, 0)), 1.f);
    auto& bad = GameObject::create("Bad").addComponent<AutoRotate>(30.f, glm::vec3(0));
    runFrames(1);
    EXPECT_EQ(bad.axis(), glm::vec3(0, 1, 0)) << "a zero axis falls back instead of turning to NaN";
}

TEST_F(MotionTest, PathMoverDrivesThroughThePointsOnceEnabled) {
    GameObject& car = GameObject::create("Car");
    PathSettings path;
    // The car starts at the origin, so the first leg runs from there to the first point. The three
    // legs are 4 units long, 12 in all, which takes 3 s at speed 4.
    path.points = {{0, 0, 4}, {4, 0, 4}, {4, 0, 0}};
    path.speed = 4;
    auto& mover = car.addComponent<PathMover>(path);
    mover.setEnabled(false);
    runSeconds(1);
    EXPECT_EQ(car.transform().position(), glm::vec3(0));

    mover.setEnabled(true);
    runSeconds(0.5f);
    // 0.5 s at speed 4 is 2 units, half of the first leg.
    EXPECT_LT(glm::distance(car.transform().position(), glm::vec3(0, 0, 2)), 1e-3f);
    EXPECT_LT(angleBetween(car.transform().forward(), glm::vec3(0, 0, 1)), 0.5f);
    runSeconds(1);  // past the corner
    // 1.5 s makes 6 units: 4 up to the corner and 2 along +x. Distance left over in the step that
    // reaches a corner has to carry on into the next leg.
    EXPECT_LT(glm::distance(car.transform().position(), glm::vec3(2, 0, 4)), 1e-3f);
    EXPECT_LT(angleBetween(car.transform().forward(), glm::vec3(1, 0, 0)), 0.5f);
    // By now 4.5 s have passed, well over the 3 s needed, so the car must stay on the last point
    // and not overshoot.
    runSeconds(3);
    EXPECT_TRUE(mover.arrived());
    EXPECT_LT(glm::distance(car.transform().position(), glm::vec3(4, 0, 0)), 1e-3f);

    // A looping train goes round and round.
    GameObject& train = GameObject::create("Train");
    path.loop = true;
    auto& loop = train.addComponent<PathMover>(path);
    runSeconds(3.5f);  // 3 s to the last point, then 2 units on toward the first
    EXPECT_FALSE(loop.arrived());
    // The path closes from the last point to the first listed one, not to where the train started.
    EXPECT_EQ(loop.nextPoint(), 0u);
    // 3.5 s make 14 units, 2 beyond the last point on the diagonal, which puts the train near
    // (2.59, 0, 1.41).
    const glm::vec3 expected = glm::vec3(4, 0, 0) + glm::normalize(glm::vec3(-1, 0, 1)) * 2.f;
    EXPECT_LT(glm::distance(train.transform().position(), expected), 0.01f);
}

}  // namespace
