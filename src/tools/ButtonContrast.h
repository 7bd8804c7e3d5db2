#pragma once
// The HUD reads on every set: each button's plate laid over what the scene shows behind it, or its rim,
// stands out from that background by at least 3:1.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace pl {
class Button;
struct Rect;
}  // namespace pl

namespace content {

inline constexpr float kLeastButtonContrast = 3;

/// The scene drawn without the UI: RGBA8, bottom row first, `scale` frame pixels per screen pixel.
struct SceneFrame {
    const std::vector<uint8_t>& rgba;
    int width = 0, height = 0;
    float scale = 1;
};

/// A button's colours as drawn (straight alpha): its plate, and its rim when it has one.
struct ButtonLook {
    glm::vec4 plate{0};
    std::optional<glm::vec4> rim;
};
ButtonLook lookOf(const pl::Button& button);

/// Behind each pixel of the rect (screen pixels), the better of the plate over it and the rim over it,
/// against it; the button's contrast is the worst tenth of those, so a speck does not decide it and a
/// dark half does. Infinite when the rect lies off the frame.
float buttonContrast(const ButtonLook& look, const SceneFrame& frame, const pl::Rect& rect);

struct LowContrastButton {
    std::string button;  ///< its label, e.g. ">"
    float ratio = 1;
};
/// The active buttons of the active scene under kLeastButtonContrast against `frame`.
std::vector<LowContrastButton> findLowContrastButtons(const SceneFrame& frame);

}  // namespace content
