#pragma once
// Feedback of the game UI. The settings screen: a gear button that opens the settings panel (vibration and sound
// toggles with on and off pictures, the privacy-policy link, a close button), with a fading backdrop and
// a panel that pops in and out. The same pop for other panels. And a spotlight: a dark overlay with a round hole cut
// out by its mask, a bobbing arrow pointing at the hole.
#include "content/data/FeedbackConfig.h"

namespace pl {
class Button;
class GameObject;
class Transform;
}  // namespace pl
class SettingsPanel;

namespace content {

/// The panel's card, under the panel's root.
constexpr const char* kSettingsBodyName = "Body";

struct SettingsScreen {
    pl::Button* gearButton = nullptr;
    SettingsPanel* panel = nullptr;  ///< on the inactive root "SettingsPanel", which covers the canvas
};
/// Build after the rest of the game UI, so the open panel lies over it and takes its presses.
SettingsScreen buildSettingsPanel(pl::Transform& canvasTransform, const FeedbackConfig& config);

/// Makes a panel of the game UI pop in from nothing each time it is shown (the settings panel's pop).
void addPopIn(pl::GameObject& panel, const FeedbackConfig& config);

/// An inactive "Spotlight" covering the canvas, dark except for a round hole of `diameter` canvas units;
/// move its child "Aim" to place the hole. It fades in and its arrow bobs whenever it is shown.
pl::GameObject& buildSpotlight(pl::Transform& canvasTransform, float diameter, const FeedbackConfig& config);

}  // namespace content
