#pragma once
// Pictures of the settings panel, painted at start: the gear, and the on and off faces of the sound and
// vibration toggles (a coloured disc with a white symbol; off is grey and struck through).
#include "platform/ui/Sprite.h"

namespace content::FeedbackIcons {

/// A white gear with a hole; tint it with the image colour.
pl::SpritePtr gear(int size);
pl::SpritePtr sound(int size, bool on);
pl::SpritePtr vibration(int size, bool on);

}  // namespace content::FeedbackIcons
