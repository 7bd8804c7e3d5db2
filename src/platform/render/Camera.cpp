/*
 * Converts between world space and screen pixels for a perspective camera, and finds cameras
 * through the shared enabled list. Both matrices are rebuilt from the transform and the public
 * fields on each call, so nothing cached can go stale. worldToScreenPoint goes through them, while
 * screenToWorldPoint undoes the same mapping with trigonometry, so a change to one side must be
 * matched in the other.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/EnabledList.h"

namespace pl {

Camera* Camera::main() {
    for (Camera* c : EnabledList<Camera>::items())
        if (c->gameObject().compareTag("MainCamera")) return c;
    return nullptr;
}

const std::vector<Camera*>& Camera::enabledCameras() { return EnabledList<Camera>::items(); }
void Camera::OnEnable() { EnabledList<Camera>::add(this); }
void Camera::OnDisable() { EnabledList<Camera>::remove(this); }

float Camera::aspect() const {
    return Screen::height() > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()) : 1.f;
}

glm::mat4 Camera::viewMatrix() const {
    // Flipping Z turns GL's look-along -Z into Unity's look-along +Z with +X on the right.
    const Transform& t = transform();
    // The transform's scale is left out, so scaling the object does not stretch the view;
    // screenToWorldPoint uses position and rotation alone to match.
    const glm::mat4 world = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

glm::mat4 Camera::projectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Ray Camera::screenPointToRay(glm::vec2 pixel) const {
    const glm::vec3 nearPoint = screenToWorldPoint({pixel, nearClipPlane});
    const glm::vec3 farPoint = screenToWorldPoint({pixel, nearClipPlane + 1.f});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

glm::vec3 Camera::worldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
    const glm::vec4 clip = projectionMatrix() * view;
    // clip.w is the depth in front of the camera; the tiny divisor stands in when the point lies
    // exactly on the camera's plane.
    const glm::vec2 ndc = glm::vec2(clip) / (clip.w != 0 ? clip.w : 1e-6f);
    return {(ndc.x * 0.5f + 0.5f) * static_cast<float>(Screen::width()),
            (ndc.y * 0.5f + 0.5f) * static_cast<float>(Screen::height()), -view.z};
}

glm::vec3 Camera::screenToWorldPoint(const glm::vec3& screen) const {
    // A point at depth z in view space has x, y spread by the frustum's half extents at that depth.
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    // Maps 0..width to -1..1: at width 1920, pixel 1440 gives 0.5. A screen size of 0 divides by 1
    // instead.
    const glm::vec2 ndc(2.f * screen.x / static_cast<float>(std::max(Screen::width(), 1)) - 1.f,
                        2.f * screen.y / static_cast<float>(std::max(Screen::height(), 1)) - 1.f);
    const glm::vec3 local(ndc.x * tanHalf * aspect() * screen.z, ndc.y * tanHalf * screen.z, screen.z);
    return transform().position() + transform().rotation() * local;
}

}  // namespace pl
