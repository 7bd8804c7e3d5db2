#pragma once
// What OnCollisionEnter receives: the other side of a contact that began in the last physics step.
// The pointers are valid during the call only; keep Refs if you need them later.
#include <string>

#include <glm/glm.hpp>

#include "platform/core/GameObject.h"

namespace pl {

class Collider;
class Rigidbody;

struct Collision {
    Collider* collider = nullptr;      ///< the other collider
    Rigidbody* rigidbody = nullptr;    ///< the other body; null for a static collider
    GameObject* gameObject = nullptr;  ///< the other collider's object
    Transform* transform = nullptr;    ///< the other collider's transform
    int layer = 0;                     ///< the other object's layer, 0–31
    glm::vec3 point{0};                ///< world position of the deepest contact point
    glm::vec3 normal{0};               ///< unit vector from the other object towards this one
    /// The other body's velocity minus this one's, just before the step that made contact (m/s).
    glm::vec3 relativeVelocity{0};

    const std::string& tag() const { return gameObject->tag(); }
    bool compareTag(std::string_view t) const { return gameObject->compareTag(t); }
};

}  // namespace pl
