#pragma once
// Where the bot should punch on the level being played: an intact bomb or barrel when the level has
// one (it knocks everyone down), otherwise the nearest living character it can reach, or the prop that
// stands in the way (a crate, a door, a ball, the rings) so the next punch gets through.
#include <glm/glm.hpp>

class LevelData;
namespace pl {
class Camera;
}

namespace content {

/// The screen point to press; false when nothing worth a punch is in view.
bool chooseAutoAim(LevelData& level, const pl::Camera& camera, glm::vec2& screen);

}  // namespace content
