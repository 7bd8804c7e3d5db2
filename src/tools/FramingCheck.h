#pragma once
// How a level opens on the screen: its characters big and central with room above the fist at rest,
// and nothing that matters (characters, winning props, the fist) on the bottom banner's strip.
#include <string>
#include <vector>

class LevelData;
namespace pl {
class Camera;
class Transform;
}  // namespace pl

namespace content {

/// A phone screen the levels are checked on, by its aspect.
struct ScreenAspect {
    const char* name;   ///< "9:16"
    int width, height;  ///< pixels
};
inline constexpr ScreenAspect kScreenAspects[] = {
    {"9:16", 540, 960}, {"9:19.5", 540, 1170}, {"9:20", 540, 1200}, {"3:4", 540, 720}};

/// Size and placement of the characters in the first frame: too small (under 45% of the width and
/// under a third of the height), off centre (outside the middle band), low over the fist.
std::vector<std::string> openingFaults(const LevelData& level, const pl::Camera& camera, const pl::Transform& fist);

/// What lies under the bottom banner's strip now: body parts, winning props, the fist.
std::vector<std::string> bannerStripFaults(const LevelData& level, const pl::Camera& camera, const pl::Transform& fist);

}  // namespace content
