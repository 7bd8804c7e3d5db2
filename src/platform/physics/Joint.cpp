/*
 * Holds joint settings and turns them into Bullet constraints. Setters do not edit a live
 * constraint: changed() has the world drop it, and buildJoints later makes a new one from the
 * current settings and body poses. Enabling hands the joint to the world; disabling or destroying
 * it takes it out again.
 */
#include "platform/physics/Joint.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "platform/core/Log.h"
#include "platform/physics/WorldImpl.h"

namespace pl {
namespace {

/// Columns: first along `first`, second along `second` made perpendicular to it, third their cross product.
btMatrix3x3 basis(const glm::vec3& first, const glm::vec3& second) {
    glm::vec3 x = glm::length(first) > 1e-6f ? glm::normalize(first) : glm::vec3(1, 0, 0);
    glm::vec3 y = second - x * glm::dot(second, x);
    // When both axes are parallel, nothing is left of the second, so a perpendicular is made from
    // a world axis that is not close to x. With both along X, y becomes (0, 0, 1).
    if (glm::length(y) < 1e-6f) y = glm::cross(x, std::abs(x.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
    y = glm::normalize(y);
    const glm::vec3 z = glm::cross(x, y);
    // btMatrix3x3 takes its values row by row, so this order puts x, y and z in the columns.
    return btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

float radians(float degrees) { return glm::radians(glm::clamp(degrees, -180.f, 180.f)); }

}  // namespace

Joint::Joint(Kind kind) : state_(std::make_unique<JointState>()), kind_(kind) {}

Joint::~Joint() {
    if (state_->slot >= 0)
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().removeJoint(*this);
}

void Joint::OnEnable() { PhysicsWorld::instance().impl().addJoint(*this); }

void Joint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().removeJoint(*this);
}

void Joint::changed() {
    // A joint with no slot has nothing built to drop; its new settings are read when it is built.
    if (state_->slot >= 0)
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().dropJoint(*this);
}

void Joint::setConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    changed();
}
void Joint::setAnchor(const glm::vec3& a) {
    anchor_ = a;
    changed();
}
void Joint::setAxis(const glm::vec3& a) {
    axis_ = a;
    changed();
}
void Joint::setEnableCollision(bool on) {
    enableCollision_ = on;
    changed();
}

void ConeTwistJoint::setSwingAxis(const glm::vec3& a) {
    swingAxis_ = a;
    changed();
}
void ConeTwistJoint::setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees) {
    swing1_ = swing1Degrees;
    swing2_ = swing2Degrees;
    twist_ = twistDegrees;
    changed();
}

void HingeJoint::setLimits(float minDegrees, float maxDegrees) {
    useLimits_ = true;
    // The order of the arguments does not matter: (30, -10) is stored as -10 to 30.
    min_ = std::min(minDegrees, maxDegrees);
    max_ = std::max(minDegrees, maxDegrees);
    changed();
}
void HingeJoint::clearLimits() {
    useLimits_ = false;
    changed();
}

void PhysicsWorld::Impl::buildJoints() {
    jointsPending = false;
    for (Joint* j : joints) {
        // A joint that is already built keeps its constraint, and with it the frames taken from
        // the earlier pose.
        if (j->state().constraint) continue;
        Rigidbody* a = j->getComponent<Rigidbody>();
        Rigidbody* b = j->connectedBody();
        if (!a || a->state().body.slot < 0) continue;  // built once its body is in the world
        if (b == a) {
            Log::line("Joint on " + j->gameObject().name() + " is connected to its own body; ignored");
            continue;
        }
        // Waits for the other body to enter the world. A null b is different: it passes through
        // and ties the joint to a fixed point.
        if (b && b->state().body.slot < 0) continue;
        buildJoint(*j, *a, b);
    }
}

void PhysicsWorld::Impl::buildJoint(Joint& j, Rigidbody& a, Rigidbody* b) {
    phys::Body& ba = a.state().body;
    btRigidBody& ra = *ba.rigid;
    btRigidBody& rb = b ? *b->state().body.rigid : btTypedConstraint::getFixedBody();
    // Moves the anchor from local units into the Bullet body's frame. Anchor (0, 1, 0) at scale 2
    // with offset (0, 0.5, 0) gives (0, 1.5, 0).
    const glm::vec3 origin = j.anchor() * ba.synced.scale - ba.offset;
    const bool cone = j.kind() == Joint::Kind::ConeTwist;
    btMatrix3x3 axes;
    if (cone) {
        axes = basis(j.axis(), static_cast<ConeTwistJoint&>(j).swingAxis());
    } else {
        // Bullet turns a hinge about the frame's third axis.
        const btMatrix3x3 m = basis(j.axis(), glm::vec3(0, 1, 0));
        // Reorders the columns from x, y, z to y, z, x. The joint axis lands third, and the cyclic
        // shift keeps the frame right-handed.
        axes.setValue(m[0][1], m[0][2], m[0][0], m[1][1], m[1][2], m[1][0], m[2][1], m[2][2], m[2][0]);
    }
    const btTransform frameA(axes, phys::toBt(origin));
    // Expresses A's joint frame in B's space, so both frames coincide in the world right now. The
    // joint starts without a pull, and a hinge measures its angles from this pose.
    const btTransform frameB = rb.getWorldTransform().inverse() * ra.getWorldTransform() * frameA;

    JointState& s = j.state();
    if (cone) {
        auto& ct = static_cast<ConeTwistJoint&>(j);
        auto c = std::make_unique<btConeTwistConstraint>(ra, rb, frameA, frameB);
        // Bullet's first swing span turns about the frame's third axis, its second about the swing axis.
        c->setLimit(radians(ct.swing2Limit()), radians(ct.swing1Limit()), radians(ct.twistLimit()));
        s.constraint = std::move(c);
    } else {
        auto& hj = static_cast<HingeJoint&>(j);
        auto c = std::make_unique<btHingeConstraint>(ra, rb, frameA, frameB, false);
        // Without this call Bullet leaves the hinge free to turn all the way round.
        if (hj.useLimits()) c->setLimit(radians(hj.minAngle()), radians(hj.maxAngle()));
        s.constraint = std::move(c);
    }
    s.a = &a;
    s.b = b;
    // Bullet's flag means "disable collisions between the linked bodies", hence the negation.
    world.addConstraint(s.constraint.get(), !j.enableCollision());
}

}  // namespace pl
