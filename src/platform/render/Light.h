#pragma once
// The directional light: it shines along its transform's forward and casts shadows from a shadow map
// that covers `shadowDistance` in front of the camera.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

class Light final : public Component {
public:
    glm::vec3 color{1.f, 0.96f, 0.9f};
    float intensity = 1;
    bool shadows = true;
    float shadowStrength = 0.75f;  ///< 0 no darkening, 1 shadowed areas get ambient light only
    float shadowDistance = 30;     ///< world units in front of the camera that receive shadows

    /// The first enabled light, else null; only one light is drawn.
    static Light* main();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pl
