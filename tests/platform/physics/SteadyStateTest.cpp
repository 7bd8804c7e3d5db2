// Stepping and casting must not allocate once a scene has settled into its routine.
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Joint.h"
#include "support/Allocations.h"

namespace {

using namespace pl;

// Runs a jointed stack of balls, a contact listener and a kinematic box for a while, then reads
// the allocation counter before and after a hundred direct physics steps with casts. The counts of
// hits and contacts at the end show that the measured scene was really at work.
class SteadyState : public pltest::PhysicsTest {};

struct CountContacts : Component {
    int n = 0;
    void OnCollisionEnter(const Collision&) override { ++n; }
};

TEST_F(SteadyState, StepsAndCastsAllocateNothing) {
    if (!pltest::kCountsAllocations) GTEST_SKIP() << "allocations are not counted under sanitizers";
    auto& heard = pltest::makeGround(0).addComponent<CountContacts>();
    Rigidbody* previous = nullptr;
    for (int i = 0; i < 6; ++i) {
        // Neighbouring centres are 0.3 across and 1.1 up, about 1.14 apart, so balls of radius 0.5
        // start without overlapping.
        Rigidbody& rb = pltest::makeBall({static_cast<float>(i) * 0.3f, 1 + static_cast<float>(i) * 1.1f, 0}, 0.5f);
        if (previous) {
            auto& j = rb.gameObject().addComponent<ConeTwistJoint>();
            j.setAnchor({0, -0.55f, 0});
            j.setConnectedBody(previous);
        }
        previous = &rb;
    }
    Rigidbody& mover = pltest::makeBox({5, 0.5f, 0}, glm::vec3(1), "Mover");
    mover.setKinematic(true);
    // Must come before the counter is read, so that what the first steps and contacts allocate is
    // not counted.
    runFor(1);

    PhysicsWorld& world = PhysicsWorld::instance();
    RaycastHit hit;
    const long before = pltest::allocations();
    for (int i = 0; i < 100; ++i) {
        mover.transform().setPosition({5, 0.5f + 0.01f * static_cast<float>(i), 0});
        // Called directly instead of through runFrames, so the count covers the physics step and
        // not the rest of a frame.
        world.onFixedStep(0.02f);
        Physics::sphereCast(Ray{{0, 10, -10}, {0, -0.5f, 1}}, 0.15f, hit);
        Physics::raycast({0, 10, 0}, {0, -1, 0}, hit, Physics::kInfinity, Physics::layerBit(0));
    }
    EXPECT_EQ(pltest::allocations() - before, 0);
    EXPECT_TRUE(hit.collider);
    EXPECT_GT(heard.n, 0);
}

}  // namespace
