#include "content/scene/PunchArm.h"

#include "game/punch/FixedTouchField.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace {
constexpr float kCrossAirSize = 110;  // canvas units at scale 1
constexpr glm::vec4 kCrossAirColor{1, 1, 1, 0.9f};
}  // namespace

FixedTouchField& buildTouchField(pl::Transform& canvas) {
    // Invisible, but it takes raycasts: presses on it start the aim.
    pl::Image& area = pl::Ui::createImage("TouchField", canvas, {0, 0}, glm::vec4(0));
    area.rectTransform()->stretch();
    return area.gameObject().addComponent<FixedTouchField>();
}

pl::RectTransform& buildCrossAir(pl::Transform& canvas) {
    pl::GameObject& holder = pl::Ui::createElement("CrossAirArea", canvas, {0, 0});
    holder.getComponent<pl::RectTransform>()->stretch();
    pl::Image& mark = pl::Ui::createImage("CrossAir", holder.transform(), glm::vec2(kCrossAirSize), kCrossAirColor,
                                          pl::SpriteFactory::crosshair(static_cast<int>(kCrossAirSize)));
    // It sits under the finger: it must not take the next press from the touch field.
    mark.setRaycastTarget(false);
    mark.gameObject().setActive(false);
    return *mark.rectTransform();
}
