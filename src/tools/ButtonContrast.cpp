/*
 * Measures how well each active button stands out from the scene behind it. lookOf collects the
 * drawn colours of the plate and rim, buttonContrast blends them over every frame pixel under the
 * button and reduces the ratios to one number, and findLowContrastButtons keeps the buttons below
 * the limit. The frame must be drawn without the UI, or the button would be compared with itself.
 */
#include "tools/ButtonContrast.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/ContrastRatio.h"
#include "tools/SceneButtons.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr float kWorstShare = 0.1f;  ///< the share of the rect's pixels whose contrast decides

glm::vec4 drawnColor(const pl::Graphic& g) { return g.color() * g.tint(); }

}  // namespace

// Without a target graphic the plate stays fully transparent, which scores a ratio of 1 everywhere
// and leaves the result to the rim.
ButtonLook lookOf(const pl::Button& button) {
    ButtonLook look;
    // The UI's sprites are white shapes, so the colour is what is drawn.
    if (const pl::Graphic* plate = button.targetGraphic()) look.plate = drawnColor(*plate);
    for (const auto& child : button.gameObject().children())
        if (child->activeInHierarchy() && child->name() == pl::Ui::kOutlineName)
            if (const auto* rim = child->getComponent<pl::Image>()) look.rim = drawnColor(*rim);
    return look;
}

float buttonContrast(const ButtonLook& look, const SceneFrame& frame, const pl::Rect& rect) {
    // Rounds outwards so partly covered pixels count, then clamps to the frame. At scale 0.5, a
    // rect from x 101 to 201 gives columns 50 up to but not including 101.
    const int x0 = std::max(0, static_cast<int>(std::floor(rect.min.x * frame.scale)));
    const int y0 = std::max(0, static_cast<int>(std::floor(rect.min.y * frame.scale)));
    const int x1 = std::min(frame.width, static_cast<int>(std::ceil(rect.max().x * frame.scale)));
    const int y1 = std::min(frame.height, static_cast<int>(std::ceil(rect.max().y * frame.scale)));
    // Nothing to compare off the frame; infinity keeps such a button out of the low-contrast list.
    if (x0 >= x1 || y0 >= y1) return std::numeric_limits<float>::infinity();
    std::vector<float> ratios;
    ratios.reserve(static_cast<size_t>(x1 - x0) * static_cast<size_t>(y1 - y0));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* px = &frame.rgba[(static_cast<size_t>(y) * static_cast<size_t>(frame.width) + x) * 4];
            const glm::vec3 behind = glm::vec3(px[0], px[1], px[2]) / 255.f;
            const float background = relativeLuminance(behind);
            float ratio = contrastRatio(relativeLuminance(over(look.plate, behind)), background);
            if (look.rim)
                ratio = std::max(ratio, contrastRatio(relativeLuminance(over(*look.rim, behind)), background));
            ratios.push_back(ratio);
        }
    // Index of the worst tenth: of 200 ratios it is 20, so the 21st smallest decides. The share is
    // below 1 and the list is not empty here, so the iterator stays inside it.
    const auto worst = ratios.begin() + static_cast<std::ptrdiff_t>(kWorstShare * static_cast<float>(ratios.size()));
    // Only the element at that rank has to be in its sorted place, which is cheaper than a full
    // sort.
    std::nth_element(ratios.begin(), worst, ratios.end());
    return *worst;
}

std::vector<LowContrastButton> findLowContrastButtons(const SceneFrame& frame) {
    std::vector<LowContrastButton> found;
    for (const pl::Button* button : activeButtons()) {
        const float ratio =
            buttonContrast(lookOf(*button), frame, button->getComponent<pl::RectTransform>()->screenRect());
        if (ratio < kLeastButtonContrast) found.push_back({buttonLabel(*button), ratio});
    }
    return found;
}

}  // namespace content
