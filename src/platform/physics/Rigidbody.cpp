/*
 * Turns a component's settings and its object's colliders into a Bullet rigid body. rebuildBody
 * derives shape, mass, motion type and pose; applySettings adds gravity, damping and frozen axes;
 * OnEnable runs both before the body enters the world. Lasting settings such as mass and drag are
 * stored first, so they can be set before a Bullet body exists. The velocity and force setters
 * need that body and wake it, because Bullet does not integrate a sleeping one.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/WorldImpl.h"

namespace pl {
namespace {

constexpr float kMinMass = 1e-4f;

/// Bullet damping keeps (1 - d)^dt of the speed per second; Unity's drag keeps 1 - drag·dt per step.
float damping(float drag) {
    const float dt = Time::fixedDeltaTime();
    // At a step of 0.02 s a drag of 1 keeps 0.98 of the speed per step; 0.98 to the power 50 is
    // about 0.364, so Bullet gets 0.636. A drag of 60 would go below 0, is held there and stops
    // the body outright.
    const float perStep = std::max(0.f, 1.f - drag * dt);
    return std::clamp(1.f - std::pow(perStep, 1.f / dt), 0.f, 1.f);
}

// The three flags of a group sit on neighbouring bits, so kFreezePositionY alone, tested from
// kFreezePositionX, gives (1, 0, 1). Bullet multiplies forces and impulses by this factor.
btVector3 freeAxes(uint32_t flags, uint32_t firstBit) {
    return btVector3(flags & firstBit ? 0.f : 1.f, flags & (firstBit << 1) ? 0.f : 1.f,
                     flags & (firstBit << 2) ? 0.f : 1.f);
}

}  // namespace

namespace phys {

void rebuildBody(Rigidbody& rb) {
    RigidbodyState& s = rb.state();
    Body& b = s.body;
    auto& w = PhysicsWorld::instance().impl();
    const bool inWorld = b.slot >= 0;
    if (inWorld) w.detach(b);

    Pose pose;
    b.depth = worldPose(rb.transform(), pose);
    for (Collider* c : s.colliders) c->state().carrier = nullptr;
    s.colliders.clear();
    s.scratch.clear();
    rb.gameObject().getComponents(s.scratch);
    for (Collider* c : s.scratch) {
        if (!c->isActiveAndEnabled()) continue;
        // A collider that kept its own static body would be in the world twice and collide with
        // the body that now carries it.
        detachStatic(*c);
        c->state().carrier = &rb;
        ensureShape(*c, pose.scale);
        s.colliders.push_back(c);
    }

    b.compound.reset();
    b.collider = nullptr;
    b.offset = glm::vec3(0);
    btCollisionShape* shape = &s.empty;
    // A single shape is used directly and the body's origin moves to its centre: (0, 1, 0) at
    // scale 2 gives the offset (0, 2, 0). A compound keeps the object's origin and places its
    // children instead.
    if (s.colliders.size() == 1) {
        b.collider = s.colliders[0];
        b.offset = b.collider->center() * pose.scale;
        shape = b.collider->state().shape.get();
    } else if (s.colliders.size() > 1) {
        b.compound = std::make_unique<btCompoundShape>(false, static_cast<int>(s.colliders.size()));
        for (Collider* c : s.colliders)
            b.compound->addChildShape(btTransform(btQuaternion::getIdentity(), toBt(c->center() * pose.scale)),
                                      c->state().shape.get());
        shape = b.compound.get();
    }
    btRigidBody& r = *b.rigid;
    r.setCollisionShape(shape);

    int flags = r.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rb.isKinematic()) {
        // Mass 0 makes Bullet set the static flag, so the collision flags are written afterwards,
        // without it.
        r.setMassProps(0, btVector3(0, 0, 0));
        r.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        r.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0, 0, 0);
        // Without colliders the inertia stays zero, which Bullet takes as unable to turn: such a
        // body falls but does not spin.
        if (shape != &s.empty) shape->calculateLocalInertia(rb.mass(), inertia);
        r.setCollisionFlags(flags);
        r.setMassProps(rb.mass(), inertia);
        // Bullet ignores ordinary state changes while DISABLE_DEACTIVATION is set, so activate
        // alone could not let a formerly kinematic body sleep again.
        if (r.getActivationState() == DISABLE_DEACTIVATION) r.forceActivationState(ACTIVE_TAG);
        r.activate(true);
    }
    r.updateInertiaTensor();
    const btTransform t = b.bodyTransform(pose);
    r.setWorldTransform(t);
    // Both transforms agree, so Bullet does not read the jump to the new pose as motion.
    r.setInterpolationWorldTransform(t);
    b.synced = pose;
    if (inWorld) w.attach(b);
}

}  // namespace phys

Rigidbody::Rigidbody() : state_(std::make_unique<RigidbodyState>()) {}

Rigidbody::~Rigidbody() {
    if (state_->body.slot >= 0)
        if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().remove(state_->body);
    for (Collider* c : state_->colliders) c->state().carrier = nullptr;
}

void Rigidbody::OnEnable() {
    phys::Body& b = state_->body;
    if (!b.rigid) {
        b.rigid = std::make_unique<btRigidBody>(mass_, nullptr, &state_->empty);
        b.rigid->setUserPointer(&b);
        b.owner = &gameObject();
        b.rigidbody = this;
    }
    phys::rebuildBody(*this);
    applySettings();
    b.rigid->setLinearVelocity(btVector3(0, 0, 0));
    b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    PhysicsWorld::instance().impl().add(b);
}

void Rigidbody::OnDisable() {
    phys::Body& b = state_->body;
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().remove(b);
    std::vector<Collider*> carried;
    carried.swap(state_->colliders);
    for (Collider* c : carried) c->state().carrier = nullptr;
    // Removing only the body (not the whole object) leaves its colliders behind as static ones.
    GameObject& go = gameObject();
    // When the whole object goes inactive or is being destroyed, its colliders leave too, so none
    // is made static.
    if (go.activeInHierarchy() && !go.destroyQueued())
        for (Collider* c : carried)
            if (c->isActiveAndEnabled()) phys::attachStatic(*c);
    carried.clear();
    carried.swap(state_->colliders);
}

void Rigidbody::applySettings() {
    btRigidBody* r = state_->body.rigid.get();
    if (!r) return;
    int flags = r->getFlags();
    if (useGravity_) {
        r->setFlags(flags & ~BT_DISABLE_WORLD_GRAVITY);
        r->setGravity(phys::toBt(Physics::gravity()));
    } else {
        // Without this flag Bullet would set the world's gravity again each time the body is added
        // to the world.
        r->setFlags(flags | BT_DISABLE_WORLD_GRAVITY);
        r->setGravity(btVector3(0, 0, 0));
    }
    r->setDamping(damping(drag_), damping(angularDrag_));
    r->setLinearFactor(freeAxes(constraints_, kFreezePositionX));
    r->setAngularFactor(freeAxes(constraints_, kFreezeRotationX));
}

void Rigidbody::setMass(float kg) {
    // The negated test also catches NaN, which fails every comparison and so falls back to the
    // minimum.
    if (!(kg >= kMinMass)) {
        Log::line("Rigidbody on " + (state_->body.owner ? state_->body.owner->name() : std::string("?")) +
                  ": mass must be positive; using " + std::to_string(kMinMass));
        kg = kMinMass;
    }
    mass_ = kg;
    btRigidBody* r = state_->body.rigid.get();
    // A kinematic body keeps mass 0 in Bullet; rebuildBody applies the stored mass when it turns
    // dynamic.
    if (!r || kinematic_) return;
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = r->getCollisionShape();
    if (shape != &state_->empty) shape->calculateLocalInertia(mass_, inertia);
    r->setMassProps(mass_, inertia);
    r->updateInertiaTensor();
}

void Rigidbody::setKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    phys::Body& b = state_->body;
    if (b.slot < 0) return;
    // Bullet caches the motion type in its broadphase and islands: take the body out and put it back.
    phys::rebuildBody(*this);
    b.rigid->setLinearVelocity(btVector3(0, 0, 0));
    b.rigid->setAngularVelocity(btVector3(0, 0, 0));
    b.rigid->clearForces();
    applySettings();
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    applySettings();
}
void Rigidbody::setDrag(float perSecond) {
    drag_ = std::max(0.f, perSecond);
    applySettings();
}
void Rigidbody::setAngularDrag(float perSecond) {
    angularDrag_ = std::max(0.f, perSecond);
    applySettings();
}
void Rigidbody::setConstraints(uint32_t freezeFlags) {
    constraints_ = freezeFlags & kFreezeAll;
    applySettings();
}

glm::vec3 Rigidbody::velocity() const {
    const btRigidBody* r = state_->body.rigid.get();
    return r ? phys::toGlm(r->getLinearVelocity()) : glm::vec3(0);
}

void Rigidbody::setVelocity(const glm::vec3& v) {
    btRigidBody* r = state_->body.rigid.get();
    if (!r || kinematic_) return;
    r->setLinearVelocity(phys::toBt(v));
    r->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
    const btRigidBody* r = state_->body.rigid.get();
    return r ? phys::toGlm(r->getAngularVelocity()) : glm::vec3(0);
}

void Rigidbody::setAngularVelocity(const glm::vec3& w) {
    btRigidBody* r = state_->body.rigid.get();
    if (!r || kinematic_) return;
    r->setAngularVelocity(phys::toBt(w));
    r->activate(true);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    btRigidBody* r = state_->body.rigid.get();
    if (!r || kinematic_ || state_->body.slot < 0) return;
    const btVector3 f = phys::toBt(force);
    switch (mode) {
        case ForceMode::Force: r->applyCentralForce(f); break;
        // Multiplying by mass cancels Bullet's division: an acceleration of 3 on a mass of 2 is
        // passed as 6, and 6 / 2 = 3.
        case ForceMode::Acceleration: r->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: r->applyCentralImpulse(f); break;
        // Writes the velocity directly, so the linear factor, which the other calls apply
        // themselves, has to be applied here to keep frozen axes still.
        case ForceMode::VelocityChange: r->setLinearVelocity(r->getLinearVelocity() + f * r->getLinearFactor()); break;
    }
    r->activate(true);
}

void Rigidbody::addExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* r = state_->body.rigid.get();
    if (!r || kinematic_ || state_->body.slot < 0) return;
    const glm::vec3 at = phys::toGlm(r->getCenterOfMassPosition());
    const float distance = glm::length(at - centre);
    float falloff = 1;
    if (radius > 0) {
        if (distance >= radius) return;
        falloff = 1 - distance / radius;
    }
    // Falloff uses the real centre, direction the lowered one. With the body at (3, 0, 0), the
    // centre at the origin, radius 12, upwardsModifier 4 and force 100, falloff is 0.75, the
    // direction (0.6, 0.8, 0) and the push (45, 60, 0).
    glm::vec3 dir = at - (centre - glm::vec3(0, upwardsModifier, 0));
    const float len = glm::length(dir);
    // A body right at the lowered centre has no direction to go; it is pushed straight up instead
    // of dividing by 0.
    dir = len > 1e-6f ? dir / len : glm::vec3(0, 1, 0);
    addForce(dir * (force * falloff), mode);
}

void Rigidbody::sleep() {
    btRigidBody* r = state_->body.rigid.get();
    if (!r || kinematic_) return;
    // Sleeping alone does not clear the velocities, and the body would resume its old motion on
    // waking.
    r->setLinearVelocity(btVector3(0, 0, 0));
    r->setAngularVelocity(btVector3(0, 0, 0));
    r->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
    if (btRigidBody* r = state_->body.rigid.get(); r && !kinematic_) r->activate(true);
}

bool Rigidbody::isSleeping() const {
    const btRigidBody* r = state_->body.rigid.get();
    return r && !kinematic_ && r->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace pl
