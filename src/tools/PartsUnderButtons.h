#pragma once
// A press on a button never reaches the play area: what lies under a button cannot be aimed at there,
// and aiming at it runs the button instead (">" skips the level). This finds such parts of a level.
#include <string>
#include <vector>

#include <glm/glm.hpp>

class LevelData;
namespace pl {
class Camera;
}

namespace content {

struct PartUnderButton {
    std::string part;    ///< e.g. "character 3 Pelvis", "prop Bomb"
    std::string button;  ///< the button's label, e.g. ">"
};

/// The screen rectangle (pixels, bottom-left origin) that the body parts of the level's living characters
/// cover, seen through `camera`; empty (min > max) without characters.
struct CharacterBounds {
    glm::vec2 min{0};
    glm::vec2 max{0};
};
CharacterBounds charactersOnScreen(const LevelData& level, const pl::Camera& camera);

/// The body parts and winning props (as below) whose outline reaches into the bottom `heightPx` rows.
std::vector<std::string> findPartsUnderBottomStrip(const LevelData& level, const pl::Camera& camera, float heightPx);

/// Every body part of the level's living characters, and every prop the level is won through (bomb,
/// barrel, armed hazard, ring stand), whose outline on the screen seen through `camera` overlaps an
/// active button of the active scene.
std::vector<PartUnderButton> findPartsUnderButtons(const LevelData& level, const pl::Camera& camera);

}  // namespace content
