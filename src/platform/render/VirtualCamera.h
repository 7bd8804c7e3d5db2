#pragma once
// Drives the main camera: after every LateUpdate-phase change (a shake tween, a follow), the live virtual
// camera with the highest priority copies its world pose, field of view and clip planes onto it.
#include <vector>

#include "platform/core/Component.h"

namespace pl {

class VirtualCamera final : public Component {
public:
    int priority = 10;           ///< the highest wins; among equals the last enabled
    float fieldOfView = 60;      ///< vertical, degrees
    float nearClipPlane = 0.3f;  ///< world units
    float farClipPlane = 1000;   ///< world units

    /// The virtual camera now driving the main camera, else null.
    static VirtualCamera* live();
    /// Copies this camera's pose and lens onto Camera::main() (no-op without a main camera).
    void apply() const;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pl
