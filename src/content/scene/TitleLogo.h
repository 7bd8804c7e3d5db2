#pragma once
// The game's title drawn from UI pieces: the name in chunky letters with an outline and a drop shadow on
// a tilted burst, a fist badge beside it and a tag line on a ribbon. No picture file: all shapes and text.
#include <string>

#include <glm/glm.hpp>

namespace pl {
class GameObject;
class Transform;
}  // namespace pl

namespace content {

/// Canvas units the logo takes at scale 1.
constexpr glm::vec2 kTitleLogoSize{980, 400};

/// A "TitleLogo" element under `parent`, centred at `at` (canvas units from the parent's centre).
pl::GameObject& buildTitleLogo(pl::Transform& parent, const std::string& name, glm::vec2 at, float scale = 1);

}  // namespace content
