/*
 * Checks how rigid bodies and transforms drive each other: simulated poses are written back to
 * transforms, and poses set on transforms are taken over by the bodies. Forces, sleep, time scale
 * and removal of a body are covered too. The tests build small scenes, advance them with steps or
 * runFor, and compare the result with values worked out for a 0.02 s step. A force or a moved
 * transform shows its effect on a body after the next step, so the order of change, step and check
 * matters.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"
#include "platform/core/Time.h"

using namespace pl;
using pltest::makeBall;
using pltest::makeGround;

namespace {

class Bodies : public pltest::PhysicsTest {};

// Step length in seconds that the expected values are built on. They hold only while the fixture
// steps physics at this same rate.
constexpr float kDt = 0.02f;

// A ball of radius 0.5 rests with its centre at y = 0.5. The fall of 2.5 from the start takes
// about 0.7 s, so 4 s leave ample time to settle.
TEST_F(Bodies, DroppedBallComesToRestOnTheGround) {
    makeGround(0);
    Rigidbody& ball = makeBall({0, 3, 0}, 0.5f);
    steps(10);
    EXPECT_LT(ball.transform().position().y, 3.f);  // falling, written back to the transform
    runFor(4);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(glm::length(ball.velocity()), 0.f, 0.05f);
    EXPECT_NEAR(ball.transform().position().x, 0.f, 1e-3f);
}

// Force and Impulse are divided by the mass, the other two modes ignore it; Force and Acceleration
// are also multiplied by the step length. For a push of 2 on mass 4, Force gives 2 * 0.02 / 4 =
// 0.01 and Impulse gives 2 / 4 = 0.5.
TEST_F(Bodies, ForceModesScaleWithMassOrNot) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedSpeed;  // after one step of a push of 2 along +X
    };
    const Case cases[] = {
        {ForceMode::Force, 1, 2 * kDt},
        {ForceMode::Force, 4, 2 * kDt / 4},
        {ForceMode::Acceleration, 1, 2 * kDt},
        {ForceMode::Acceleration, 4, 2 * kDt},
        {ForceMode::Impulse, 1, 2},
        {ForceMode::Impulse, 4, 0.5f},
        {ForceMode::VelocityChange, 1, 2},
        {ForceMode::VelocityChange, 4, 2},
    };
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 8; ++i) {
        // Balls of radius 0.5 stand 5 apart and without gravity, so neither contact nor falling
        // disturbs the speeds.
        Rigidbody& rb = makeBall({static_cast<float>(i) * 5.f, 10, 0}, 0.5f, cases[i].mass);
        rb.setUseGravity(false);
        rb.setAngularDrag(0);
        bodies.push_back(&rb);
    }
    steps(1);
    for (int i = 0; i < 8; ++i) bodies[i]->addForce({2, 0, 0}, cases[i].mode);
    steps(1);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedSpeed, 1e-4f) << "case " << i;
    steps(3);  // a force acts for one step only
    for (int i = 0; i < 8; ++i)
        EXPECT_NEAR(bodies[i]->velocity().x, cases[i].expectedSpeed, 1e-4f) << "case " << i << " later";
    // Case 4 is the impulse on mass 1, which starts at x = 4 * 5 = 20. It moves at speed 2 during
    // the step of the push and the three after it, so it ends at 20.16.
    EXPECT_NEAR(bodies[4]->transform().position().x, 20 + 2 * 4 * kDt, 1e-3f);
}

// The push is force * (1 - distance / radius), measured to the ball's centre: 8 * 0.95 = 7.6 at
// 0.5, 4 at 5, and 0 from 10 outwards.
TEST_F(Bodies, ExplosionFallsOffLinearlyToNothingAtTheRadius) {
    const float radius = 10, force = 8;
    const float distances[] = {0.5f, 5, 10, 15};
    const float expected[] = {force * 0.95f, force * 0.5f, 0, 0};
    std::vector<Rigidbody*> impulsed, forced;
    for (int i = 0; i < 4; ++i) {
        // Row 0 takes the push as an impulse and row 1 in the default mode. Row 1 lies at z = 40
        // and gets an explosion centred there, so both rows see the same distances.
        for (int row = 0; row < 2; ++row) {
            Rigidbody& rb = makeBall({distances[i], 0, static_cast<float>(row) * 40.f}, 0.25f);
            rb.setUseGravity(false);
            (row ? forced : impulsed).push_back(&rb);
        }
    }
    steps(1);
    for (int i = 0; i < 4; ++i) {
        impulsed[i]->addExplosionForce(force, {0, 0, 0}, radius, 0, ForceMode::Impulse);
        forced[i]->addExplosionForce(force, {0, 0, 40}, radius);
    }
    steps(1);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(impulsed[i]->velocity().x, expected[i], 1e-3f) << distances[i];
        EXPECT_NEAR(impulsed[i]->velocity().y, 0, 1e-4f);
        EXPECT_NEAR(forced[i]->velocity().x, expected[i] * kDt, 1e-4f) << distances[i];
    }
    steps(2);  // force mode acted for that one step only
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(forced[i]->velocity().x, expected[i] * kDt, 1e-4f);
}

// The modifier of 3 lowers the centre of the explosion by 3, which makes the direction to the ball
// (3, 3, 0). Only the direction changes: the length stays 10, so x and y are each about 7.07.
TEST_F(Bodies, ExplosionUpwardsModifierLiftsThePush) {
    Rigidbody& rb = makeBall({3, 0, 0}, 0.25f);
    rb.setUseGravity(false);
    steps(1);
    rb.addExplosionForce(10, {0, 0, 0}, 0, 3, ForceMode::VelocityChange);  // radius 0: full force
    steps(1);
    const glm::vec3 v = rb.velocity();
    EXPECT_NEAR(glm::length(v), 10, 1e-3f);
    EXPECT_NEAR(v.x, v.y, 1e-3f);  // from (0, -3, 0) towards (3, 0, 0)
}

// Switching the mode resets the velocity in both directions, so a body starts from rest when it
// becomes dynamic and stops dead when it becomes kinematic.
TEST_F(Bodies, KinematicToDynamicFallsFromRestAndBack) {
    makeGround(0);
    Rigidbody& rb = makeBall({0, 5, 0});
    rb.setKinematic(true);
    // Moved by its transform while kinematic; Bullet derives a velocity from that motion.
    for (int i = 0; i < 5; ++i) {
        // The last pass, i = 4, leaves the ball at 5 + 0.8 = 5.8. Moving 0.2 in each 0.02 s step
        // amounts to 10 units per second, which would stand out clearly if it were carried over.
        rb.transform().setPosition({0, 5 + 0.2f * static_cast<float>(i), 0});
        steps(1);
    }
    EXPECT_NEAR(rb.transform().position().y, 5.8f, 1e-5f);
    rb.setKinematic(false);
    EXPECT_EQ(rb.velocity(), glm::vec3(0));
    steps(1);
    EXPECT_NEAR(rb.velocity().y, -9.81f * kDt, 1e-3f);  // from rest, not carrying the kinematic motion
    steps(20);
    const float falling = rb.transform().position().y;
    // Twenty steps are 0.4 s, in which free fall covers about 0.785. The bound is therefore about
    // 5.8 - 0.785 + 0.1 = 5.115.
    EXPECT_LT(falling, 5.8f - 0.5f * 9.81f * 0.4f * 0.4f + 0.1f);

    rb.setKinematic(true);
    EXPECT_EQ(rb.velocity(), glm::vec3(0));
    steps(30);
    // Exact equality on purpose of the rule that a kinematic body's transform is left untouched:
    // even a small rounding change from a write-back would fail here.
    EXPECT_EQ(rb.transform().position().y, falling);
    EXPECT_TRUE(rb.isKinematic());
}

// The pusher travels from x = -3 to x = 1. With two radii of 0.5 the centres must stay 1 apart,
// which puts the target near 2 or beyond; 1.5 allows for some overlap while pushing.
TEST_F(Bodies, KinematicPushesDynamicOutOfTheWay) {
    Rigidbody& pusher = makeBall({-3, 0, 0}, 0.5f, 1, "Pusher");
    pusher.setKinematic(true);
    Rigidbody& target = makeBall({0, 0, 0}, 0.5f, 1, "Target");
    target.setUseGravity(false);
    for (int i = 1; i <= 40; ++i) {
        pusher.transform().setPosition({-3 + 0.1f * static_cast<float>(i), 0, 0});
        steps(1);
    }
    EXPECT_GT(target.transform().position().x, 1.5f);
}

// A pose set by hand wins over the simulated one. Gravity then acts for a single step and lowers
// the ball by only about 0.004, hence the narrow range just below 4.
TEST_F(Bodies, MovingADynamicTransformTeleportsTheBody) {
    makeGround(0);
    Rigidbody& rb = makeBall({0, 0.5f, 0});
    runFor(1);
    rb.transform().setPosition({7, 4, 0});
    steps(1);
    EXPECT_NEAR(rb.transform().position().x, 7, 1e-4f);
    EXPECT_LT(rb.transform().position().y, 4.f);
    EXPECT_GT(rb.transform().position().y, 3.9f);
}

// The local offset (0, 2, 0) under a scale of 2 puts the child at (10, 4, 0). Its velocity is in
// world space, so 50 steps, or 1 s, bring it to x = 11. A write-back that left out the parent's
// rotation or scale would end elsewhere.
TEST_F(Bodies, ChildBodyWritesBackThroughAMovedParent) {
    auto& root = GameObject::create("Root");
    root.transform().setPosition({10, 0, 0});
    root.transform().setRotation(glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0)));
    root.transform().setLocalScale(glm::vec3(2));
    auto& child = GameObject::create("Part", &root.transform());
    child.transform().setLocalPosition({0, 2, 0});
    child.addComponent<SphereCollider>(0.25f);
    Rigidbody& rb = child.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    rb.setVelocity({1, 0, 0});
    steps(50);
    const glm::vec3 p = child.transform().position();
    EXPECT_NEAR(p.x, 11, 1e-3f);
    EXPECT_NEAR(p.y, 4, 1e-3f);
    EXPECT_NEAR(p.z, 0, 1e-3f);
}

TEST_F(Bodies, CollidersFollowEveryMoveOfAParentAboveThem) {
    // Each move comes after the step that last read the poses, through plain objects in between.
    auto& root = GameObject::create("Root");
    auto& mid = GameObject::create("Mid", &root.transform());
    auto& wall = GameObject::create("Wall", &mid.transform());
    wall.addComponent<BoxCollider>(glm::vec3(1));
    Rigidbody& ball = makeBall({0, 5, 0}, 0.25f, 1, "Ball");
    // The ball is a dynamic body below the same moved parent, so its body has to be carried along
    // just as the static wall is.
    ball.transform().setParent(&mid.transform());
    ball.setUseGravity(false);
    // Every jump is longer than the wall's width of 1, so a wall left at its former pose would be
    // missed by the ray at the new x.
    for (const float x : {3.f, -4.f, 6.f}) {
        steps(2);
        root.transform().setPosition({x, 0, 0});
        steps(1);
        pl::RaycastHit hit;
        ASSERT_TRUE(pl::Physics::raycast({x, 0, -10}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "Wall");
        EXPECT_NEAR(hit.point.z, -0.5f, 1e-4f);
        EXPECT_NEAR(ball.transform().position().x, x, 1e-4f);
    }
}

// The child's world pose is turned into a local one relative to its parent. If the parent were
// written afterwards, its own move would drag the child along.
TEST_F(Bodies, NestedBodiesWriteBackParentFirst) {
    // Child created before its parent's body, so a naive order would write it first.
    auto& parent = GameObject::create("Parent");
    parent.transform().setPosition({0, 10, 0});
    auto& child = GameObject::create("Child", &parent.transform());
    child.transform().setLocalPosition({3, 0, 0});
    child.addComponent<SphereCollider>(0.25f);
    child.addComponent<Rigidbody>().setVelocity({0, 0, 1});
    parent.addComponent<SphereCollider>(0.25f);
    parent.addComponent<Rigidbody>().setVelocity({1, 0, 0});
    steps(25);
    // Twenty-five steps are 0.5 s, so the parent moves 0.5 along x and the child 0.5 along z. The
    // child's x stays at 3, as each body moves on its own, and both fall equally.
    const glm::vec3 p = parent.transform().position(), c = child.transform().position();
    EXPECT_NEAR(p.x, 0.5f, 1e-3f);
    EXPECT_NEAR(c.x, 3, 1e-3f);
    EXPECT_NEAR(c.z, 0.5f, 1e-3f);
    EXPECT_NEAR(c.y, p.y, 1e-4f);
    EXPECT_LT(p.y, 9.5f);
}

TEST_F(Bodies, CollidersOnABodyAreScaledAndCentred) {
    makeGround(0);
    auto& go = GameObject::create("Scaled");
    go.transform().setPosition({0, 3, 0});
    go.transform().setLocalScale(glm::vec3(2));
    go.addComponent<SphereCollider>(0.5f, glm::vec3(0, 1, 0));
    go.addComponent<Rigidbody>();
    runFor(3);
    // Radius 1 after scaling, centre 2 above the origin: the origin rests 1 below the ground top.
    EXPECT_NEAR(go.transform().position().y, -1.f, 0.05f);
}

// The ball is put to sleep in mid-air, where only sleep can keep gravity from moving it.
TEST_F(Bodies, SleepAndWake) {
    Rigidbody& rb = makeBall({0, 5, 0});
    steps(5);
    rb.sleep();
    EXPECT_TRUE(rb.isSleeping());
    const float y = rb.transform().position().y;
    steps(10);
    EXPECT_EQ(rb.transform().position().y, y);
    rb.wakeUp();
    steps(2);
    EXPECT_LT(rb.transform().position().y, y);
    EXPECT_FALSE(rb.isSleeping());
}

// The ball is in mid-fall, so an unchanged height shows that no simulated time passes at scale 0.
// Scale 1 resumes the fall.
TEST_F(Bodies, TimeScaleZeroStopsThePhysics) {
    Rigidbody& rb = makeBall({0, 5, 0});
    steps(3);
    const float y = rb.transform().position().y;
    Time::setTimeScale(0);
    steps(10);
    EXPECT_EQ(rb.transform().position().y, y);
    Time::setTimeScale(1);
    steps(1);
    EXPECT_LT(rb.transform().position().y, y);
}

// Only the Rigidbody component is destroyed. The object and its collider stay, and the collider
// then hangs in the air as a static one whose hits carry no body.
TEST_F(Bodies, RemovingTheBodyLeavesItsColliderStatic) {
    makeGround(0);
    Rigidbody& rb = makeBall({0, 3, 0});
    // Fetched before the body is destroyed, as rb must not be used after that.
    GameObject& go = rb.gameObject();
    steps(5);
    destroyImmediate(&rb);
    const float y = go.transform().position().y;
    steps(20);
    EXPECT_EQ(go.transform().position().y, y);
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(&hit.collider->gameObject(), &go);
    EXPECT_FALSE(hit.rigidbody);
}

}  // namespace
