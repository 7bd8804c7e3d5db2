#pragma once
// A half-line in world space.
#include <glm/glm.hpp>

namespace pl {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  ///< unit length
    glm::vec3 getPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace pl
