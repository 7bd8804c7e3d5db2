/*
 * Keeps one Bullet world and the objects' transforms in agreement around each fixed step. Bodies
 * and joints sit in two flat lists and remember their index as slot, which makes removal a swap
 * with the last entry and also marks membership. List changes raise orderDirty or jointsPending,
 * and the sorting and joint building wait for the next sync or step. Each body's synced pose
 * records the last agreement, so a transform flagged as moved re-poses its body only if the pose
 * really differs.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Reset.h"
#include "platform/physics/WorldImpl.h"

namespace pl {
namespace {
std::unique_ptr<PhysicsWorld> gWorld;
// Runs after the engine has destroyed its scenes, so no component still refers to the world.
const bool kPhysicsWorldReset = Reset::add([] { gWorld.reset(); });
}  // namespace

PhysicsWorld& PhysicsWorld::instance() {
    if (!gWorld) {
        gWorld.reset(new PhysicsWorld());
        // gWorld is already set here, so a nested call to instance() finds this world instead of
        // building a second one.
        Engine::current().addModule(gWorld.get());
    }
    return *gWorld;
}

PhysicsWorld* PhysicsWorld::existing() { return gWorld.get(); }

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) { (void)kPhysicsWorldReset; }

// unique_ptr::reset clears gWorld before deleting, so existing() already returns null while this
// runs.
PhysicsWorld::~PhysicsWorld() {
    if (Engine::exists()) Engine::current().removeModule(this);
}

void PhysicsWorld::onFixedStep(float dt) { impl_->step(dt); }

int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }

bool LayerPairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
    // Both sides must accept each other. A body on layer 3 has group 8 (1 << 3), so the other
    // body's mask needs bit 3 set, and the reverse.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
        !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
        return false;
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    return !(a->isStaticOrKinematicObject() && b->isStaticOrKinematicObject());
}

// The world keeps pointers to the dispatcher, broadphase, solver and config, so Impl must declare
// them before it: they are then built first and destroyed last.
PhysicsWorld::Impl::Impl() : dispatcher(&config), world(&dispatcher, &broadphase, &solver, &config) {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setGravity(phys::toBt(Physics::gravity()));
}

PhysicsWorld::Impl::~Impl() {
    // Only reached with bodies left if components outlive the engine; leave them inert.
    for (Joint* j : joints) dropJoint(*j), j->state().slot = -1;
    for (phys::Body* b : bodies) {
        world.removeRigidBody(b->rigid.get());
        b->slot = -1;
    }
}

void PhysicsWorld::Impl::add(phys::Body& b) {
    if (b.slot >= 0) return;
    // A body that leaves and returns gets a new id, so contact pairs keyed by the old one cannot
    // match it.
    b.id = nextId++;
    b.rigid->setUserIndex(static_cast<int>(b.id));
    b.slot = static_cast<int>(bodies.size());
    bodies.push_back(&b);
    orderDirty = true;
    attach(b);
    // A joint dropped when this body was last removed may now be buildable again.
    if (!joints.empty()) jointsPending = true;
}

void PhysicsWorld::Impl::remove(phys::Body& b) {
    if (b.slot < 0) return;
    detach(b);
    if (b.rigidbody) dropJoints(*b.rigidbody);
    const int slot = b.slot;
    // The last body fills the gap. If b is itself the last, the next line writes its own slot, so
    // the reset to -1 has to come afterwards.
    bodies[slot] = bodies.back();
    bodies[slot]->slot = slot;
    bodies.pop_back();
    b.slot = -1;
    orderDirty = true;
}

void PhysicsWorld::Impl::detach(phys::Body& b) {
    if (b.rigid->isInWorld()) world.removeRigidBody(b.rigid.get());
}

void PhysicsWorld::Impl::attach(phys::Body& b) {
    // Bullet takes the filter group and mask at insertion; the remembered layer lets syncBody
    // notice a later change and insert the body again.
    b.layer = b.owner->layer();
    const int group = static_cast<int>(Physics::layerBit(b.layer));
    const int mask = static_cast<int>(Physics::collisionMask(b.layer));
    world.addRigidBody(b.rigid.get(), group, mask);
}

void PhysicsWorld::Impl::applyMatrix() {
    // Re-inserting lets the broadphase find pairs the new matrix allows and drop those it forbids.
    for (phys::Body* b : bodies) {
        detach(*b);
        attach(*b);
    }
}

void PhysicsWorld::Impl::step(float dt) {
    if (jointsPending) buildJoints();
    syncTransforms();
    // With 0 substeps Bullet advances once by exactly dt, instead of cutting the time into fixed
    // steps of its own.
    world.stepSimulation(dt, 0);
    // Poses are written back before contacts are handled, so collision callbacks see objects where
    // this step left them.
    writeBack();
    contacts.update(dispatcher);
}

void PhysicsWorld::Impl::syncTransforms() {
    if (orderDirty) {
        // Parents come before their children; the id breaks ties, so equal depths sort the same
        // way every time.
        std::sort(bodies.begin(), bodies.end(), [](const phys::Body* a, const phys::Body* b) {
            return a->depth != b->depth ? a->depth < b->depth : a->id < b->id;
        });
        // Sorting moved the entries, and remove() trusts slot as the index.
        for (size_t i = 0; i < bodies.size(); ++i) bodies[i]->slot = static_cast<int>(i);
        orderDirty = false;
    }
    for (phys::Body* b : bodies) syncBody(*b);
}

void PhysicsWorld::Impl::syncBody(phys::Body& b) {
    btRigidBody& r = *b.rigid;
    if (b.owner->layer() != b.layer) {
        detach(b);
        attach(b);
    }
    Transform& tr = b.owner->transform();
    if (tr.moved()) syncPose(b, tr);
    // Recorded after the pose sync, because a teleport there can wake the body.
    if (!b.isStatic()) {
        b.velocityBefore = phys::toGlm(r.getLinearVelocity());
        b.activeBefore = r.isActive();
    }
}

void PhysicsWorld::Impl::syncPose(phys::Body& b, Transform& tr) {
    btRigidBody& r = *b.rigid;
    phys::Pose pose;
    b.depth = phys::worldPose(tr, pose);
    tr.clearMoved();
    if (pose.scale != b.synced.scale) {
        // Shapes carry the scale: rebuild them, which also re-poses the body.
        if (b.rigidbody) {
            phys::rebuildBody(*b.rigidbody);
        } else if (phys::ensureShape(*b.collider, pose.scale)) {
            detach(b);
            r.setCollisionShape(b.collider->state().shape.get());
            // The centre scales with the object: centre (0, 1, 0) at scale 2 gives offset (0, 2,
            // 0), which bodyTransform then rotates and adds.
            b.offset = b.collider->center() * pose.scale;
            r.setWorldTransform(b.bodyTransform(pose));
            attach(b);
        }
        b.synced = pose;
    }
    if (pose.position != b.synced.position || pose.rotation != b.synced.rotation) {
        const btTransform t = b.bodyTransform(pose);
        r.setWorldTransform(t);
        if (b.isStatic()) {
            world.updateSingleAabb(&r);
        } else if (!r.isKinematicObject()) {
            // Code moved a dynamic body's transform: teleport, keeping its velocity.
            r.setInterpolationWorldTransform(t);
            r.activate(true);
        }
        b.synced = pose;
    }
}

void PhysicsWorld::Impl::writeBack() {
    int lastDepth = 0;
    for (phys::Body* b : bodies) {
        if (b->depth < lastDepth) orderDirty = true;  // re-parented since the last sort
        lastDepth = b->depth;
        btRigidBody& r = *b->rigid;
        // activeBefore lets a body that fell asleep during this step write its final pose; one
        // asleep throughout is skipped.
        if (b->isStatic() || r.isKinematicObject() || !(r.isActive() || b->activeBefore)) continue;
        const btTransform& t = r.getWorldTransform();
        const glm::quat rot = phys::toGlm(t.getRotation());
        // Undoes bodyTransform: an unrotated body at (0, 5, 0) with offset (0, 1, 0) puts its
        // object at (0, 4, 0).
        const glm::vec3 pos = phys::toGlm(t.getOrigin()) - rot * b->offset;
        Transform& tr = b->owner->transform();
        phys::setWorldPose(tr, pos, rot, b->synced);
        tr.clearMoved();  // synced is exactly the pose the transform now gives
    }
}

void PhysicsWorld::Impl::addJoint(Joint& j) {
    JointState& s = j.state();
    if (s.slot >= 0) return;
    s.slot = static_cast<int>(joints.size());
    joints.push_back(&j);
    jointsPending = true;
}

void PhysicsWorld::Impl::removeJoint(Joint& j) {
    JointState& s = j.state();
    if (s.slot < 0) return;
    dropJoint(j);
    joints[s.slot] = joints.back();
    joints[s.slot]->state().slot = s.slot;
    joints.pop_back();
    s.slot = -1;
}

// Frees only the Bullet constraint. The joint stays listed and pending, so a later step can build
// it again; removeJoint is what takes it off the list.
void PhysicsWorld::Impl::dropJoint(Joint& j) {
    JointState& s = j.state();
    if (!s.constraint) return;
    world.removeConstraint(s.constraint.get());
    s.constraint.reset();
    s.a = s.b = nullptr;
    jointsPending = true;
}

void PhysicsWorld::Impl::dropJoints(const Rigidbody& rb) {
    for (Joint* j : joints)
        if (j->state().a == &rb || j->state().b == &rb) dropJoint(*j);
}

}  // namespace pl
