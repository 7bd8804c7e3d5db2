#pragma once
// One entry of the sound manager's table: a kind of sound and its variants.
#include <vector>

#include "game/feedback/SoundType.h"
#include "platform/audio/AudioClip.h"

struct SoundClass {
    SoundType Type = SoundType::BG;
    /// The variants; one is picked at random per request. At least one.
    std::vector<pl::AudioClipPtr> clip;
    /// Free for a one-shot; false during the entry's cooldown.
    bool canSound = true;
};
