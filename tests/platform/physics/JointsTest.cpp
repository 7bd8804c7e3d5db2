/*
 * Checks that joints hold bodies together under load, respect their limits, and work again after a
 * connected body was switched off. Each test places the bodies so that their anchor points already
 * meet, sets up the joints, and then measures gaps, angles or heights over many steps. The bounds
 * leave some room, as a simulated joint gives a little under strain.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "PhysicsScene.h"
#include "platform/physics/Joint.h"

using namespace pl;
using pltest::makeBall;
using pltest::makeBox;

namespace {

class Joints : public pltest::PhysicsTest {};

/// Distance between where the joint's anchor sits on each of the two bodies.
float separation(const Joint& j, const Rigidbody& connected, const glm::vec3& connectedAnchor) {
    // Anchors are in the local space of their own body, so both are taken to world space before
    // they are compared. The caller has to pass the connected side's anchor in that body's space.
    const glm::vec3 onSelf = j.transform().transformPoint(j.anchor());
    const glm::vec3 onOther = connected.transform().transformPoint(connectedAnchor);
    return glm::length(onSelf - onOther);
}

TEST_F(Joints, ConeTwistChainStaysConnectedAfterAHardImpulse) {
    constexpr int kLinks = 10;
    Rigidbody& top = makeBox({0, 20.5f, 0}, glm::vec3(0.3f), "Hook");
    top.setKinematic(true);
    std::vector<Rigidbody*> links;
    std::vector<ConeTwistJoint*> joints;
    Rigidbody* previous = &top;
    for (int i = 0; i < kLinks; ++i) {
        auto& go = GameObject::create("Link" + std::to_string(i));
        // Links are 1 apart, so the top anchor of each at +0.5 meets the point at -0.5 of the one
        // above. Link 0 at 19.5 meets the hook at y = 20 in the same way.
        go.transform().setPosition({0, 19.5f - static_cast<float>(i), 0});
        go.addComponent<CapsuleCollider>(0.15f, 0.8f, 1);
        Rigidbody& rb = go.addComponent<Rigidbody>();
        auto& j = go.addComponent<ConeTwistJoint>();
        j.setAnchor({0, 0.5f, 0});
        j.setAxis({0, 1, 0});
        j.setSwingAxis({1, 0, 0});
        j.setLimits(60, 60, 30);
        // Joins the link to the one made just before it, or to the kinematic hook for the first,
        // which carries the whole chain.
        j.setConnectedBody(previous);
        links.push_back(&rb);
        joints.push_back(&j);
        previous = &rb;
    }
    steps(50);
    links.back()->addForce({50, 20, 0}, ForceMode::Impulse);
    float worst = 0;
    // The largest gap over 150 steps is kept, because a joint that came apart and closed again
    // would pass a check made only at the end.
    for (int f = 0; f < 150; ++f) {
        steps(1);
        for (int i = 1; i < kLinks; ++i) worst = std::max(worst, separation(*joints[i], *links[i - 1], {0, -0.5f, 0}));
    }
    EXPECT_LT(worst, 0.35f);  // a third of a link while it whips about
    runFor(3);
    // Still swinging fast; Bullet's joints give a little under load but hold.
    EXPECT_LT(separation(*joints[0], top, {0, -0.5f, 0}), 0.12f);
    for (int i = 1; i < kLinks; ++i) EXPECT_LT(separation(*joints[i], *links[i - 1], {0, -0.5f, 0}), 0.12f) << i;
    // The chain swung: the impulse reached the bodies.
    EXPECT_GT(std::abs(links.back()->transform().position().x) + std::abs(links.back()->velocity().x), 0.5f);
}

TEST_F(Joints, HingeTurnsOnlyAboutItsAxisWithinItsLimits) {
    auto& door = GameObject::create("Door");
    door.transform().setPosition({0.5f, 1, 0});
    door.addComponent<BoxCollider>(glm::vec3(1, 2, 0.1f));
    Rigidbody& rb = door.addComponent<Rigidbody>();
    rb.setUseGravity(false);
    auto& hinge = door.addComponent<HingeJoint>();
    // The door is 1 wide with its centre at x = 0.5, so this anchor puts the hinge on its edge at
    // x = 0. No body is connected, so the hinge is held in the world at (0, 1, 0).
    hinge.setAnchor({-0.5f, 0, 0});
    hinge.setAxis({0, 1, 0});
    hinge.setLimits(-45, 45);
    steps(1);
    // Pushes the door's centre sideways, half a unit from the hinge, so the hinge turns the motion
    // into a swing.
    rb.addForce({0, 0, 3}, ForceMode::VelocityChange);
    float widest = 0, worstTilt = 0;
    for (int i = 0; i < 100; ++i) {
        steps(1);
        const glm::quat q = door.transform().rotation();
        // The y part of the turned up vector is the cosine of the tilt, so this is 0 for an
        // upright door. The bound of 0.001 is a tilt of about 2.6 degrees.
        worstTilt = std::max(worstTilt, 1 - (q * glm::vec3(0, 1, 0)).y);  // off the hinge axis
        widest = std::max(widest, glm::degrees(glm::angle(q)));
    }
    EXPECT_LT(worstTilt, 1e-3f);
    // The lower bound shows that the door really swung close to its limit of 45 degrees, the upper
    // one that it was stopped there.
    EXPECT_GT(widest, 40.f);
    EXPECT_LT(widest, 50.f);
    const glm::vec3 hingePoint = door.transform().transformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(glm::length(hingePoint - glm::vec3(0, 1, 0)), 0, 0.02f);
}

TEST_F(Joints, JointReturnsWhenItsBodyComesBack) {
    Rigidbody& anchorBody = makeBox({0, 10, 0}, glm::vec3(0.5f), "Anchor");
    anchorBody.setKinematic(true);
    Rigidbody& ball = makeBall({0, 9, 0}, 0.25f);
    auto& j = ball.gameObject().addComponent<ConeTwistJoint>();
    j.setAnchor({0, 0.5f, 0});
    j.setConnectedBody(&anchorBody);
    steps(20);
    EXPECT_NEAR(ball.transform().position().y, 9, 0.05f);  // hanging
    anchorBody.gameObject().setActive(false);
    // Thirty steps are 0.6 s, in which a free ball drops by about 1.8, well past the bound of 8.
    steps(30);
    EXPECT_LT(ball.transform().position().y, 8.f);  // its support is gone: falls
    // The support is placed 1 above the ball, the same offset as at the start, so the joint
    // resumes without a gap to close.
    anchorBody.transform().setPosition(ball.transform().position() + glm::vec3(0, 1, 0));
    anchorBody.gameObject().setActive(true);
    // Removes the speed gained in the fall, which the joint would otherwise have to absorb.
    ball.setVelocity({0, 0, 0});
    steps(20);
    // Twenty more steps of free fall would cover over 0.7, so a change below 0.05 means the joint
    // carries the ball again.
    const float y = ball.transform().position().y;
    steps(20);
    EXPECT_NEAR(ball.transform().position().y, y, 0.05f);  // hanging again
}

}  // namespace
