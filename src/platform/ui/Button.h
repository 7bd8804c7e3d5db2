#pragma once
// A pressable element: fires onClick when a press and release land on it while it is interactable
// (itself and every canvas group above). While pressed it tints its target graphic or swaps its sprite.
#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiEvent.h"

namespace pl {

class Graphic;

class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap };

    UiEvent onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    /// Its own flag and every canvas group above allow interaction.
    bool isInteractable() const;

    /// The graphic tinted or swapped; defaults to the graphic on the same object.
    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* g) { target_ = g; }
    Transition transition() const { return transition_; }
    void setTransition(Transition t) { transition_ = t; }
    /// Tints multiplied onto the target's colour.
    void setColors(const glm::vec4& normal, const glm::vec4& pressed, const glm::vec4& disabled);
    /// Shown by an Image target while pressed with Transition::SpriteSwap.
    void setPressedSprite(SpritePtr sprite) { pressedSprite_ = std::move(sprite); }
    bool isPressed() const { return pressed_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void applyState();

    bool interactable_ = true;
    bool pressed_ = false;
    Ref<Graphic> target_;
    Transition transition_ = Transition::ColorTint;
    glm::vec4 normal_{1};
    glm::vec4 pressedColor_{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 disabled_{0.78f, 0.78f, 0.78f, 0.5f};
    SpritePtr pressedSprite_;
    SpritePtr restingSprite_;  // the target's sprite before a swap
};

}  // namespace pl
