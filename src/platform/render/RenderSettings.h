#pragma once
// Scene-wide look: the sky gradient behind everything, the soft ambient light from sky and ground, and
// the rim light that outlines figures against the set.
// Class-wide; back to these defaults when the engine shuts down.
#include <glm/glm.hpp>

namespace pl {

struct RenderSettings {
    glm::vec3 skyTop{0.32f, 0.55f, 0.88f};
    glm::vec3 skyHorizon{0.80f, 0.88f, 0.96f};
    glm::vec3 skyBelow{0.45f, 0.47f, 0.50f};       ///< under the horizon, where no ground covers it
    glm::vec3 ambientSky{0.42f, 0.46f, 0.55f};     ///< ambient reaching surfaces that face up
    glm::vec3 ambientGround{0.25f, 0.23f, 0.21f};  ///< ambient reaching surfaces that face down
    glm::vec3 rimColor{1.f, 0.97f, 0.9f};
    float rimStrength = 0.45f;  ///< 0 none; at an outline facing sideways the colour is added this much

    static RenderSettings& current();
};

}  // namespace pl
