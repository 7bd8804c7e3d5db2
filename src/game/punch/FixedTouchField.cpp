/*
 * Keeps the shared Pressed flag and the help hint in step with the pointer events on the field.
 */
#include "game/punch/FixedTouchField.h"

#include "platform/core/Reset.h"
#include "platform/input/Input.h"

namespace {
const bool kFixedTouchFieldReset = pl::Reset::add([] { FixedTouchField::Pressed = false; });
}

// One finger aims; a second one must not move the crosshair.
void FixedTouchField::Start() { pl::Input::setMultiTouchEnabled(false); }

void FixedTouchField::OnEnable() { showHelp(true); }

// A field disabled in mid-press may get no pointer-up, so the flag is cleared here too.
void FixedTouchField::OnDisable() { Pressed = false; }

void FixedTouchField::OnPointerDown(pl::PointerEventData&) {
    Pressed = true;
    showHelp(false);
}

void FixedTouchField::OnPointerUp(pl::PointerEventData&) {
    Pressed = false;
    showHelp(true);
}

void FixedTouchField::showHelp(bool visible) {
    if (Help) Help->setActive(visible);
}
