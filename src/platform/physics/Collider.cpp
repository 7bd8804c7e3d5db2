/*
 * Builds Bullet shapes from collider sizes and keeps a collider in the world either as part of a
 * Rigidbody's body, its carrier, or as a static body of its own. OnEnable chooses between the two,
 * OnDisable and the destructor undo the choice, and a change of size or centre goes through
 * shapeChanged, which rebuilds whichever one is in use.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/WorldImpl.h"

namespace pl {
namespace {

constexpr float kMinExtent = 1e-4f;  // Bullet misbehaves with degenerate shapes

std::unique_ptr<btCollisionShape> makeShape(const Collider& c, const glm::vec3& scale) {
    // Mirrored objects have negative scale, but shape sizes must be positive.
    const glm::vec3 s = glm::abs(scale);
    switch (c.kind()) {
        case Collider::Kind::Box: {
            const glm::vec3 half =
                glm::max(static_cast<const BoxCollider&>(c).size() * s * 0.5f, glm::vec3(kMinExtent));
            return std::make_unique<btBoxShape>(phys::toBt(half));
        }
        case Collider::Kind::Sphere: {
            // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, 3, 2)
            // becomes 1.5.
            const float r = static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z});
            return std::make_unique<btSphereShape>(std::max(r, kMinExtent));
        }
        case Collider::Kind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            const int axis = cap.direction();
            const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            const float r = std::max(cap.radius() * across, kMinExtent);
            // Bullet wants the length between the cap centres, without the caps: height 2 with
            // radius 0.5 gives 1. A capsule shorter than its caps gets 0 and acts as a sphere.
            const float length = std::max(cap.height() * s[axis] - 2 * r, 0.f);
            if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, length);
            if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, length);
            return std::make_unique<btCapsuleShape>(r, length);
        }
    }
    return nullptr;
}

}  // namespace

namespace phys {

// Returns true when a new shape was made. The previous one is freed by then, so raw pointers to it
// are stale.
bool ensureShape(Collider& c, const glm::vec3& scale) {
    ColliderState& s = c.state();
    if (s.shape && !s.shapeDirty && s.builtScale == scale) return false;
    s.shape = makeShape(c, scale);
    // colliderAt follows this pointer from a compound's child back to the collider.
    s.shape->setUserPointer(&c);
    s.builtScale = scale;
    s.shapeDirty = false;
    return true;
}

void attachStatic(Collider& c) {
    ColliderState& s = c.state();
    if (s.own) return;
    Pose pose;
    worldPose(c.transform(), pose);
    ensureShape(c, pose.scale);
    s.own = std::make_unique<Body>();
    Body& b = *s.own;
    b.owner = &c.gameObject();
    b.collider = &c;
    // The centre is in local units, so world scale applies: (0, 1, 0) at scale 2 gives (0, 2, 0).
    b.offset = c.center() * pose.scale;
    b.synced = pose;
    // Zero mass makes the body static in Bullet. It holds only a raw pointer to the shape, so the
    // shape has to exist first and outlive it.
    b.rigid = std::make_unique<btRigidBody>(0.f, nullptr, s.shape.get());
    b.rigid->setUserPointer(&b);
    b.rigid->setWorldTransform(b.bodyTransform(pose));
    PhysicsWorld::instance().impl().add(b);
}

void detachStatic(Collider& c) {
    ColliderState& s = c.state();
    if (!s.own) return;
    // The body leaves the world before it is freed; with no world left, only the memory is
    // released.
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().remove(*s.own);
    s.own.reset();
}

Collider* colliderAt(const Body& body, int childIndex) {
    if (!body.compound) return body.collider;
    const int n = body.compound->getNumChildShapes();
    if (n == 0) return nullptr;
    // An index outside the compound, such as -1, falls back to the first child.
    const int i = childIndex >= 0 && childIndex < n ? childIndex : 0;
    return static_cast<Collider*>(body.compound->getChildShape(i)->getUserPointer());
}

}  // namespace phys

Collider::Collider(Kind kind) : state_(std::make_unique<ColliderState>()), kind_(kind) {}

Collider::~Collider() {
    if (state_->carrier) {
        Rigidbody* rb = state_->carrier;
        state_->carrier = nullptr;
        // The collider leaves the body's list before the rebuild, so the new shape is not made
        // from an object that is being destroyed.
        std::erase(rb->state().colliders, this);
        if (PhysicsWorld::existing()) phys::rebuildBody(*rb);
    }
    phys::detachStatic(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return state_->carrier; }

void Collider::OnEnable() {
    Rigidbody* rb = gameObject().getComponent<Rigidbody>();
    // A slot below 0 means the Rigidbody is not in the world, and the collider then starts out
    // static.
    if (rb && rb->state().body.slot >= 0)
        phys::rebuildBody(*rb);
    else
        phys::attachStatic(*this);
}

void Collider::OnDisable() {
    if (Rigidbody* rb = state_->carrier) {
        state_->carrier = nullptr;
        phys::rebuildBody(*rb);
    }
    phys::detachStatic(*this);
}

void Collider::setCenter(const glm::vec3& c) {
    center_ = c;
    shapeChanged();
}

void Collider::shapeChanged() {
    // With neither a carrier nor a static body, as during construction, the flag alone is enough:
    // the next ensureShape sees it.
    state_->shapeDirty = true;
    if (Rigidbody* rb = state_->carrier) {
        phys::rebuildBody(*rb);
    } else if (state_->own) {
        phys::detachStatic(*this);
        phys::attachStatic(*this);
    }
}

BoxCollider::BoxCollider(const glm::vec3& size, const glm::vec3& center) : Collider(Kind::Box), size_(size) {
    setCenter(center);
}
void BoxCollider::setSize(const glm::vec3& s) {
    size_ = s;
    shapeChanged();
}

SphereCollider::SphereCollider(float radius, const glm::vec3& center) : Collider(Kind::Sphere), radius_(radius) {
    setCenter(center);
}
void SphereCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}

CapsuleCollider::CapsuleCollider(float radius, float height, int direction, const glm::vec3& center)
    : Collider(Kind::Capsule), radius_(radius), height_(height), direction_(std::clamp(direction, 0, 2)) {
    setCenter(center);
}
void CapsuleCollider::setRadius(float r) {
    radius_ = r;
    shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    height_ = h;
    shapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
    // makeShape uses the direction as a vector index, so it has to stay within 0 to 2.
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

}  // namespace pl
