#pragma once
// The play area under the buttons: says whether a press that began on it is still held, and shows a
// hint while nobody presses.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerEvents.h"

class FixedTouchField final : public pl::Component, public pl::IPointerDownHandler, public pl::IPointerUpHandler {
public:
    /// A pointer went down on the field and has not gone up yet. One per process.
    static inline bool Pressed = false;

    /// Shown while the field is not pressed; may be unset.
    pl::Ref<pl::GameObject> Help;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(pl::PointerEventData& eventData) override;
    void OnPointerUp(pl::PointerEventData& eventData) override;

private:
    void showHelp(bool visible);
};
