/*
 * Makes the HUD's two kinds of button, labelled and round with an icon, on the same dark plate and
 * light rim. The outline goes on the plate's image, so both kinds get the same look from the
 * constants here.
 */
#include "content/scene/HudButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr glm::vec4 kPlate{0.1f, 0.11f, 0.16f, 0.92f};
constexpr glm::vec4 kRim{1, 1, 1, 0.95f};
constexpr int kRimStroke = 7;        ///< canvas units
constexpr float kIconShare = 0.72f;  ///< of the plate's diameter

}  // namespace

pl::Button& createHudButton(const char* name, pl::Transform& parent, glm::vec2 size, const char* label) {
    pl::Button& button = pl::Ui::createButton(name, parent, size, label, kPlate);
    pl::Ui::addOutline(*button.getComponent<pl::Image>(), kRimStroke, kRim);
    return button;
}

pl::Button& createHudIconButton(const char* name, pl::Transform& parent, float diameter, pl::SpritePtr icon) {
    // Corners of half the side make the square a circle: 140 gives radius 70.
    const int radius = static_cast<int>(diameter / 2);
    pl::Image& plate = pl::Ui::createImage(name, parent, glm::vec2(diameter), kPlate,
                                           pl::SpriteFactory::roundedRect(radius * 2, radius * 2, radius));
    pl::Image& picture =
        pl::Ui::createImage("Icon", plate.transform(), glm::vec2(diameter * kIconShare), glm::vec4(1), std::move(icon));
    // Presses fall through the picture to the plate, which carries the Button.
    picture.setRaycastTarget(false);
    pl::Ui::addOutline(plate, kRimStroke, kRim);
    return plate.gameObject().addComponent<pl::Button>();
}

}  // namespace content
