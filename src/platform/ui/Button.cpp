/*
 * Turns pointer events into a pressed flag, a look and a click callback. The pointer handlers and
 * setInteractable change the state, then call applyState, which derives the tint or sprite from
 * it. Permission comes from isInteractable, which is asked afresh at the press and again at the
 * click.
 */
#include "platform/ui/Button.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace pl {

void Button::setInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    applyState();
}

bool Button::isInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent()) {
        const CanvasGroup* group = o->getComponent<CanvasGroup>();
        // A disabled group has no say and does not end the walk, even if it is set to ignore its
        // parents.
        if (!group || !group->enabled()) continue;
        if (!group->interactable()) return false;
        if (group->ignoreParentGroups()) break;
    }
    return true;
}

Graphic* Button::targetGraphic() const { return target_ ? target_.get() : getComponent<Graphic>(); }

void Button::setColors(const glm::vec4& normal, const glm::vec4& pressed, const glm::vec4& disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    applyState();
}

void Button::OnEnable() { applyState(); }

void Button::OnDisable() {
    pressed_ = false;
    applyState();
}

void Button::OnPointerDown(PointerEventData&) {
    if (!isInteractable()) return;
    pressed_ = true;
    applyState();
}

void Button::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    applyState();
}

void Button::OnPointerClick(PointerEventData&) {
    if (isInteractable()) onClick.invoke();
}

void Button::applyState() {
    Graphic* g = targetGraphic();
    if (!g) return;
    if (transition_ == Transition::ColorTint)
        g->setTint(!interactable_ ? disabled_ : pressed_ ? pressedColor_ : normal_);
    if (transition_ != Transition::SpriteSwap || !pressedSprite_) return;
    auto* image = dynamic_cast<Image*>(g);
    if (!image) return;
    // The inequality keeps a repeated call while pressed from saving the pressed sprite as the
    // resting one, which would leave the button stuck on it.
    if (pressed_ && image->sprite() != pressedSprite_) {
        restingSprite_ = image->sprite();
        image->setSprite(pressedSprite_);
    } else if (!pressed_ && image->sprite() == pressedSprite_) {
        image->setSprite(restingSprite_);
    }
}

}  // namespace pl
