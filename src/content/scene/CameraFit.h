#pragma once
// Frames a level's characters for the current screen: the camera keeps its angle and lens and moves in
// its own frame (sideways, up, along its view) until the characters' screen bounds are big (70% of the
// width or 45% of the height, whichever comes first), no bigger than the play area, and centred on it.
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace content {

/// The camera's new world position for these world points (the characters' extents).
glm::vec3 fitCamera(std::span<const glm::vec3> points, const glm::vec3& position, const glm::quat& rotation,
                    float fieldOfView);

}  // namespace content
