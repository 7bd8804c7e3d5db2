/*
 * Checks a level's framing against the current screen and returns the faults as readable
 * sentences; an empty list means none were found. openingFaults judges the rectangle covering all
 * characters, while bannerStripFaults looks at what reaches into the bottom strip. Both compare
 * with the fist's projected rows, and all rows count upwards from the bottom of the screen.
 */
#include "tools/FramingCheck.h"

#include <cmath>

#include "content/scene/BannerArea.h"
#include "content/scene/PunchArm.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tools/PartsUnderButtons.h"

namespace content {
namespace {

constexpr float kLeastWidth = 0.45f;                          ///< of the screen's width
constexpr float kLeastHeight = 1.f / 3.f;                     ///< of the screen's height
constexpr float kCentreSlack = 0.1f;                          ///< of the width, either side of the middle
constexpr float kBandLow = 1.f / 3.f, kBandHigh = 2.f / 3.f;  ///< the middle band, shares of the height

std::string percent(float share) { return std::to_string(static_cast<int>(std::lround(share * 100))) + "%"; }

/// The fist's outline on the screen (pixels): lowest and highest row.
glm::vec2 fistRows(const pl::Camera& camera, const pl::Transform& fist) {
    const glm::vec3 centre = camera.worldToScreenPoint(fist.position());
    // Offset along the camera's own up axis, so the projected radius runs vertically on the screen
    // whatever the camera's tilt.
    const glm::vec3 top = camera.worldToScreenPoint(fist.position() + camera.transform().up() * kFistRadius);
    const float radius = top.y - centre.y;
    return {centre.y - radius, centre.y + radius};
}

}  // namespace

std::vector<std::string> openingFaults(const LevelData& level, const pl::Camera& camera, const pl::Transform& fist) {
    const glm::vec2 screen(static_cast<float>(pl::Screen::width()), static_cast<float>(pl::Screen::height()));
    const CharacterBounds b = charactersOnScreen(level, camera);
    std::vector<std::string> faults;
    // Inverted bounds mean no characters were found, so there is nothing to judge.
    if (b.min.x > b.max.x) return faults;
    const glm::vec2 share = (b.max - b.min) / screen;
    // Both must fall short. On 540x960, characters 216 wide and 336 high span 40% and 35%; the
    // height reaches a third, so this passes.
    if (share.x < kLeastWidth && share.y < kLeastHeight)
        faults.push_back("too small: the characters span " + percent(share.x) + " of the width and " +
                         percent(share.y) + " of the height");
    const glm::vec2 centre = (b.min + b.max) * 0.5f / screen;
    // The middle must lie between 40% and 60% across and in the middle third of the height. The
    // message flips the height, so a middle at 0.7 from the bottom reads as 30% down.
    if (std::abs(centre.x - 0.5f) > kCentreSlack || centre.y < kBandLow || centre.y > kBandHigh)
        faults.push_back("off centre: the characters' middle lies at " + percent(centre.x) + " across and " +
                         percent(1 - centre.y) + " down");
    // Compares the characters' lowest row with the fist's highest one, wherever they stand across
    // the width.
    if (b.min.y < fistRows(camera, fist).y)
        faults.push_back("too low: the characters reach down over the fist at rest");
    return faults;
}

std::vector<std::string> bannerStripFaults(const LevelData& level, const pl::Camera& camera,
                                           const pl::Transform& fist) {
    const float strip = bottomBannerHeightPx();
    std::vector<std::string> faults;
    for (const std::string& part : findPartsUnderBottomStrip(level, camera, strip))
        faults.push_back(part + " lies under the banner area");
    // Here the fist's lowest row counts, so even a partly covered fist is reported.
    if (fistRows(camera, fist).x < strip) faults.push_back("the fist at rest lies under the banner area");
    return faults;
}

}  // namespace content
