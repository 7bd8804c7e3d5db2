#pragma once
// Private to the physics module: glm <-> Bullet conversions and object poses.
#include <btBulletDynamicsCommon.h>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

namespace pl::phys {

inline btVector3 toBt(const glm::vec3& v) { return {v.x, v.y, v.z}; }
inline glm::vec3 toGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion toBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat toGlm(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

/// An object's world pose with its lossy scale.
struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
};

/// Composes local position, rotation and scale up the parent chain (one walk, no matrices).
/// Returns the depth: 0 for a root object.
int worldPose(const Transform& t, Pose& out);

/// Sets t's local pose so its world pose becomes (position, rotation), and returns in `out` exactly what
/// worldPose(t) now gives (bit for bit, so an untouched transform never looks moved).
void setWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation, Pose& out);

}  // namespace pl::phys
