#pragma once
// A ray and the record a cast fills in. After a miss the record is empty: its collider reads null.
#include <glm/glm.hpp>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace pl {

class Collider;
class Rigidbody;

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  ///< need not be unit length; casts normalise it
    glm::vec3 getPoint(float distance) const { return origin + glm::normalize(direction) * distance; }
};

struct RaycastHit {
    glm::vec3 point{0};   ///< world position where the ray or swept sphere touches the collider
    glm::vec3 normal{0};  ///< unit surface normal at point, facing the caster
    float distance = 0;   ///< world units travelled along the ray to the hit
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< null for a static collider
    Ref<Transform> transform;  ///< the collider's transform
};

}  // namespace pl
