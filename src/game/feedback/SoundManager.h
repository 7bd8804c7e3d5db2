#pragma once
// Plays the game's sounds by kind: overlapping one-shots on one source, one looping background sound on
// another. Every volume is multiplied by the stored sound setting. One per process; survives scene loads.
#include <functional>
#include <vector>

#include "game/feedback/SoundClass.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

class SoundManager final : public pl::Component {
public:
    /// The single live instance.
    static pl::Ref<SoundManager> Instance;

    std::vector<SoundClass> soundData;
    pl::Ref<pl::AudioSource> OneShotSound;
    pl::Ref<pl::AudioSource> BgSound;

    /// Seconds an entry stays silent after a one-shot.
    static constexpr float kCooldown = 0.1f;

    /// One clip of the kind at SoundVolume × vol, unless every entry of the kind is cooling down.
    void PlayOnShot(SoundType type, float vol);
    /// A clip of the kind becomes the looping background sound at SoundVolume × vol, from its start.
    void PlayBG(SoundType type, float vol);
    void StopBG();
    /// Waits t seconds of game time, then calls Callback.
    pl::Routine Delay(std::function<void()> Callback, float t);

    void Awake() override;
};
