#pragma once
// The HUD's buttons lie over every set: a dark plate with a light rim reads on dark sets and bright
// ones alike (the rim against the dark, the plate against the bright).
#include <glm/glm.hpp>

#include "platform/ui/Sprite.h"

namespace pl {
class Button;
class Transform;
}  // namespace pl

namespace content {

/// A labelled HUD button of `size` canvas units.
pl::Button& createHudButton(const char* name, pl::Transform& parent, glm::vec2 size, const char* label);
/// An icon on a round HUD plate `diameter` canvas units across.
pl::Button& createHudIconButton(const char* name, pl::Transform& parent, float diameter, pl::SpritePtr icon);

}  // namespace content
