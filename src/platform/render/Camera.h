#pragma once
// A perspective camera looking along its transform's forward (+Z), with +X to the right of the screen.
// Screen points are pixels with the origin at the bottom-left, y up, like Input::mousePosition.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/RaycastHit.h"  // pl::Ray

namespace pl {

class Camera final : public Component {
public:
    float fieldOfView = 60;      ///< vertical, degrees
    float nearClipPlane = 0.3f;  ///< world units
    float farClipPlane = 1000;   ///< world units

    /// The first enabled camera on an object tagged "MainCamera", else null.
    static Camera* main();
    static const std::vector<Camera*>& enabledCameras();

    /// Width over height of the screen.
    float aspect() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    /// From the near plane through the pixel.
    Ray screenPointToRay(glm::vec2 pixel) const;
    /// x, y in pixels; z is the distance in front of the camera along its forward (world units).
    glm::vec3 worldToScreenPoint(const glm::vec3& world) const;
    /// The inverse: z is the distance in front of the camera.
    glm::vec3 screenToWorldPoint(const glm::vec3& screen) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pl
