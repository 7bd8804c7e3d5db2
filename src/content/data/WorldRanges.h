#pragma once
// Bounds of the places, turns and sizes scene and level files give. The shipped content sits well
// inside them; a value beyond is a typo that would put a part out of sight or make a level unwinnable.
#include <glm/glm.hpp>

#include "platform/json/SettingsFields.h"

namespace content {

inline constexpr pl::Settings::Range kPositionRange{-1000, 1000};  ///< world units, per axis
inline constexpr pl::Settings::Range kRotationRange{-3600, 3600};  ///< Euler degrees: ten turns either way
inline constexpr pl::Settings::Range kScaleRange{0.001, 1000};     ///< a factor per axis

/// Where a thing stands: position and Euler rotation (degrees), within the bounds above.
struct PoseDesc {
    glm::vec3 position{0};
    glm::vec3 rotation{0};
    template <class V>
    void fields(V& v) {
        v("position", position, kPositionRange);
        v("rotation", rotation, kRotationRange);
    }
};

}  // namespace content
