#include "content/scene/PlayArea.h"

#include <algorithm>
#include <cmath>

#include "content/scene/BannerArea.h"
#include "content/scene/GameUi.h"
#include "content/scene/PunchArm.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"

namespace content {
namespace {

constexpr float kEdgeShare = 0.04f;  ///< of the screen's height and width, kept between the room and its bounds

glm::vec2 screenSize() { return {static_cast<float>(pl::Screen::width()), static_cast<float>(pl::Screen::height())}; }

/// The game's canvas matches the screen's width.
float pixelsPerCanvasUnit() { return screenSize().x / pl::Canvas::kReferenceResolution.x; }

/// The top of the fist at rest on the screen (pixels from the bottom).
float fistTop(float fieldOfView) {
    const glm::vec3 fist = fistRestInCamera();
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    return ((fist.y + kFistRadius) / (fist.z * tanHalf) * 0.5f + 0.5f) * screenSize().y;
}

}  // namespace

ScreenBox playArea(float fieldOfView) {
    const glm::vec2 screen = screenSize();
    const float bottomRow = bottomBannerHeightPx() + kBottomRowHeight * pixelsPerCanvasUnit();
    const float bottom = std::max(bottomRow, fistTop(fieldOfView)) + kEdgeShare * screen.y;
    const float top = screen.y - kTopRowDepth * pixelsPerCanvasUnit() - kEdgeShare * screen.y;
    return {{kEdgeShare * screen.x, bottom}, {screen.x * (1 - kEdgeShare), top}};
}

}  // namespace content
