#pragma once
// Where on the screen the action belongs: between the top row of controls and whatever lies at the
// bottom (the fist at rest, the bottom row of controls, the banner's strip). Screen pixels, origin at
// the bottom-left, y up, for the current screen size.
#include <glm/glm.hpp>

namespace content {

struct ScreenBox {
    glm::vec2 min{0};
    glm::vec2 max{0};
};

/// The room for the characters, a little inside the edges that bound it, for a camera with this
/// vertical field of view (degrees): the fist at rest hangs in the camera's view.
ScreenBox playArea(float fieldOfView);

}  // namespace content
