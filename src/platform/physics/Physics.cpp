/*
 * Answers ray and sphere casts and holds the layer matrix and gravity. A cast clears the hit, asks
 * the existing world, filters candidates by their object's current layer and fills the hit from
 * the nearest one. The settings live apart from the world, so they can be changed while there is
 * none; when one exists, each change is passed on to it at once.
 */
#include "platform/physics/Physics.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Reset.h"
#include "platform/physics/WorldImpl.h"

namespace pl {
namespace {

struct Settings {
    // Row a has bit b set when layers a and b collide. Both rows of a pair are changed together,
    // which keeps the matrix symmetric.
    LayerMask matrix[32];
    glm::vec3 gravity{0, -9.81f, 0};
    Settings() {
        for (auto& row : matrix) row = Physics::kAllLayers;
    }
};
Settings gSettings;
const bool kPhysicsReset = Reset::add([] { gSettings = Settings(); });

/// Reads the object's layer now, so a layer set since the last step already counts.
bool onMask(const btBroadphaseProxy* proxy, LayerMask mask) {
    const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const auto* body = static_cast<const phys::Body*>(obj->getUserPointer());
    // An object with no Body attached is never hit.
    return body && (Physics::layerBit(body->owner->layer()) & mask) != 0;
}

/// Ray results filtered by layer, remembering which compound child was hit.
struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
    RayCallback(const btVector3& from, const btVector3& to, LayerMask m)
        : ClosestRayResultCallback(from, to), mask(m) {}
    // Replaces Bullet's own group and mask test, so a cast depends only on the mask it was given
    // and not on the collision matrix.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return onMask(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound shape Bullet puts the child's index in m_triangleIndex. Results arrive
        // only when nearer than the best so far, so the last child stored belongs to the closest
        // hit.
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    LayerMask mask;
    int child = -1;
};

// The sphere's counterpart of RayCallback, with the same layer filter and child index. Returning
// the unchanged closest fraction for a skipped hit lets the sweep go on to colliders further
// along.
struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const btVector3& from, const btVector3& to, LayerMask m)
        : ClosestConvexResultCallback(from, to), mask(m) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override { return onMask(proxy, mask); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Bullet reports a collider the sphere starts inside at fraction 0; like a ray, skip it.
        if (r.m_hitFraction <= 0) return m_closestHitFraction;
        child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
    }
    LayerMask mask;
    int child = -1;
};

/// Unit direction and finite sweep length, or false when the query cannot hit anything.
bool castSpan(const glm::vec3& direction, float maxDistance, glm::vec3& dir, float& length) {
    const float len = glm::length(direction);
    // Written as negated comparisons so that NaN fails too: a comparison with NaN is false. An
    // infinite maxDistance passes and is cut to kMaxCastDistance below, since Bullet needs a
    // finite end point.
    if (!(len > 1e-12f) || !std::isfinite(len) || !(maxDistance > 0)) return false;
    dir = direction / len;
    length = std::min(maxDistance, Physics::kMaxCastDistance);
    return true;
}

void fill(RaycastHit& hit, const btCollisionObject* obj, int child, const btVector3& point, const btVector3& normal,
          float distance, const glm::vec3& dir) {
    const auto* body = static_cast<const phys::Body*>(obj->getUserPointer());
    Collider* c = body ? phys::colliderAt(*body, child) : nullptr;
    // The hit stays in its cleared state, and the null collider makes the calling cast return
    // false.
    if (!c) return;
    glm::vec3 n = phys::toGlm(normal);
    const float nl = glm::length(n);
    // A normal too short to normalise is replaced by the reversed cast direction, which avoids
    // dividing by almost zero.
    n = nl > 1e-12f ? n / nl : -dir;
    if (glm::dot(n, dir) > 0) n = -n;  // always facing the caster
    hit.point = phys::toGlm(point);
    hit.normal = n;
    hit.distance = distance;
    hit.collider = c;
    hit.rigidbody = body->rigidbody;
    hit.transform = &c->transform();
}

}  // namespace

bool Physics::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layerMask) {
    // Cleared before anything can fail, so a miss never leaves an earlier hit's data behind.
    hit = RaycastHit{};
    // With no engine or no world the cast is simply a miss.
    PhysicsWorld* w = Engine::exists() ? PhysicsWorld::existing() : nullptr;
    return w && w->impl().raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    return raycast(ray.origin, ray.direction, hit, maxDistance, layerMask);
}

bool Physics::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask layerMask) {
    hit = RaycastHit{};
    PhysicsWorld* w = Engine::exists() ? PhysicsWorld::existing() : nullptr;
    return w && w->impl().sphereCast(ray, radius, hit, maxDistance, layerMask);
}

bool PhysicsWorld::Impl::raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                                 float maxDistance, LayerMask mask) {
    glm::vec3 dir;
    float length;
    if (!castSpan(direction, maxDistance, dir, length)) return false;
    const btVector3 from = phys::toBt(origin), to = phys::toBt(origin + dir * length);
    RayCallback cb(from, to, mask);
    world.rayTest(from, to, cb);
    if (!cb.hasHit()) return false;
    // Bullet gives the hit as a fraction of the segment: 0.25 of a length of 40 is a distance of
    // 10.
    fill(hit, cb.m_collisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld, cb.m_closestHitFraction * length,
         dir);
    return static_cast<bool>(hit.collider);
}

bool PhysicsWorld::Impl::sphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, LayerMask mask) {
    // A zero, negative or NaN radius falls back to a plain ray.
    if (!(radius > 0)) return raycast(ray.origin, ray.direction, hit, maxDistance, mask);
    glm::vec3 dir;
    float length;
    if (!castSpan(ray.direction, maxDistance, dir, length)) return false;
    const btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), phys::toBt(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), phys::toBt(ray.origin + dir * length));
    SweepCallback cb(from.getOrigin(), to.getOrigin(), mask);
    world.convexSweepTest(&sphere, from, to, cb);
    if (!cb.hasHit()) return false;
    // The distance is how far the sphere's centre travels, while the point is where the surfaces
    // touch: a sphere of radius 0.5 sent straight at a wall 10 away reports 9.5.
    fill(hit, cb.m_hitCollisionObject, cb.child, cb.m_hitPointWorld, cb.m_hitNormalWorld,
         cb.m_closestHitFraction * length, dir);
    return static_cast<bool>(hit.collider);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    // Wraps the layer into 0 to 31, so the row index stays inside the matrix: 33 becomes 1.
    a &= 31;
    b &= 31;
    if (ignore) {
        // Ignoring layers 8 and 9 clears bit 9 in row 8 and bit 8 in row 9.
        gSettings.matrix[a] &= ~layerBit(b);
        gSettings.matrix[b] &= ~layerBit(a);
    } else {
        gSettings.matrix[a] |= layerBit(b);
        gSettings.matrix[b] |= layerBit(a);
    }
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().applyMatrix();
}

bool Physics::getIgnoreLayerCollision(int a, int b) { return !(gSettings.matrix[a & 31] & layerBit(b)); }

LayerMask Physics::collisionMask(int layer) { return gSettings.matrix[layer & 31]; }

glm::vec3 Physics::gravity() { return gSettings.gravity; }

void Physics::setGravity(const glm::vec3& g) {
    gSettings.gravity = g;
    PhysicsWorld* w = PhysicsWorld::existing();
    if (!w) return;
    w->impl().world.setGravity(phys::toBt(g));
    // Bullet also keeps gravity on each body, and its world setter passes over sleeping ones.
    // Setting each flag to its current value again goes through every Rigidbody; entries without
    // one are skipped.
    for (phys::Body* b : w->impl().bodies)
        if (b->rigidbody) b->rigidbody->setUseGravity(b->rigidbody->useGravity());
}

void Physics::syncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::existing()) w->impl().syncTransforms();
}

}  // namespace pl
