#pragma once
// Private to the physics module: the Bullet world behind PhysicsWorld.
#include <vector>

#include "platform/physics/Contacts.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/State.h"

namespace pl {

/// Objects pair when their layers collide and at least one of them is dynamic.
struct LayerPairFilter final : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct PhysicsWorld::Impl {
    Impl();
    ~Impl();

    // Membership. add/remove change the body list; detach/attach touch only Bullet (filter or shape change).
    void add(phys::Body& b);
    void remove(phys::Body& b);
    void detach(phys::Body& b);
    void attach(phys::Body& b);
    void addJoint(Joint& j);
    void removeJoint(Joint& j);
    /// Drops built joints that use this body; they are built again when it returns.
    void dropJoints(const Rigidbody& rb);
    void dropJoint(Joint& j);

    void step(float dt);
    /// Static and kinematic bodies take their transforms' poses; moved dynamic bodies are teleported.
    void syncTransforms();
    void applyMatrix();

    bool raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask);
    bool sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask);

    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    LayerPairFilter filter;
    phys::ContactTracker contacts;
    std::vector<phys::Body*> bodies;  // sorted by depth when orderDirty is false
    std::vector<Joint*> joints;
    uint32_t nextId = 1;
    bool orderDirty = false;
    bool jointsPending = false;

private:
    void syncBody(phys::Body& b);
    void syncPose(phys::Body& b, Transform& tr);  // the transform moved: re-pose the body
    void buildJoints();
    void buildJoint(Joint& j, Rigidbody& a, Rigidbody* b);
    void writeBack();
};

}  // namespace pl
