#pragma once
// The game screen's UI: touch field, crosshair, "Level N" label, tutorial hand, restart, previous and
// next buttons, the privacy link and the win panel; the buttons keep to the top and bottom edges. Only the touch field
// and the buttons take presses.
#include "platform/core/Object.h"

namespace pl {
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace pl
class FixedTouchField;

namespace content {

/// Canvas units the top row of the UI takes from the top edge, and the bottom row from the top of the
/// bottom banner's strip.
constexpr float kTopRowDepth = 190;
constexpr float kBottomRowHeight = 164;

struct GameUi {
    pl::Ref<pl::Transform> canvas;
    pl::Ref<FixedTouchField> touchField;
    pl::Ref<pl::RectTransform> crossAir;
    pl::Ref<pl::Text> levelNumberText;
    pl::Ref<pl::GameObject> tutorial;
    pl::Ref<pl::GameObject> winPanel;
    pl::Ref<pl::Button> restartButton;
    pl::Ref<pl::Button> previousButton;
    pl::Ref<pl::Button> nextButton;
    pl::Ref<pl::Button> privacyButton;
};

/// A canvas in the active scene (with an event system when none is current) holding the game's UI.
GameUi buildGameUi();

}  // namespace content
