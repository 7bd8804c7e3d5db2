#pragma once
// Private to the physics module: what the components keep on the Bullet side.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace pl {

namespace phys {

/// One Bullet object in the world: a Rigidbody's body or one static collider.
struct Body {
    std::unique_ptr<btRigidBody> rigid;
    std::unique_ptr<btCompoundShape> compound;  // when several colliders form the shape
    GameObject* owner = nullptr;
    Rigidbody* rigidbody = nullptr;  // null for a static collider
    Collider* collider = nullptr;    // the collider whose shape is used directly (no compound)
    glm::vec3 offset{0};             // body origin in the object's frame: the single collider's scaled centre
    Pose synced;                     // the object's pose when body and transform last agreed
    glm::vec3 velocityBefore{0};     // linear velocity at the start of the step
    uint32_t id = 0;                 // unique per insertion, keys contact pairs
    int layer = 0;
    int depth = 0;  // of the object in its hierarchy; parents write back first
    int slot = -1;  // index in the world's body list; -1 when out of the world
    bool activeBefore = false;

    bool isStatic() const { return rigidbody == nullptr; }
    btTransform bodyTransform(const Pose& pose) const {
        return btTransform(toBt(pose.rotation), toBt(pose.position + pose.rotation * offset));
    }
};

/// The collider whose shape a contact or cast touched; childIndex is the compound child, or -1.
Collider* colliderAt(const Body& body, int childIndex);

}  // namespace phys

struct ColliderState {
    std::unique_ptr<btCollisionShape> shape;  // built for builtScale
    glm::vec3 builtScale{0};
    bool shapeDirty = true;
    std::unique_ptr<phys::Body> own;  // its static body when no Rigidbody carries it
    Rigidbody* carrier = nullptr;     // the body whose shape includes this collider
};

struct RigidbodyState {
    phys::Body body;
    btEmptyShape empty;
    std::vector<Collider*> colliders;  // the colliders now forming the body's shape
    std::vector<Collider*> scratch;
};

struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    Rigidbody* a = nullptr;  // the bodies it was built between (b null: the world)
    Rigidbody* b = nullptr;
    int slot = -1;  // index in the world's joint list
};

namespace phys {

/// Makes sure the collider's shape matches its settings at this scale; true if it was rebuilt.
bool ensureShape(Collider& c, const glm::vec3& scale);
/// Puts a collider into the world as a static body of its own.
void attachStatic(Collider& c);
/// Removes a collider's own static body.
void detachStatic(Collider& c);
/// Rebuilds a Rigidbody's shape from its enabled colliders and its mass, flags and pose from its settings.
void rebuildBody(Rigidbody& rb);

}  // namespace phys
}  // namespace pl
