#pragma once
// Plays clips on the current mixer: one main clip (play restarts it from the beginning; it may loop)
// and any number of overlapping one-shots. Disabling the object stops its sounds.
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace pl {

class AudioSource final : public Component {
public:
    AudioSource();

    const AudioClipPtr& clip() const { return clip_; }
    void setClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    /// 0..1; applies at once to the sounds playing.
    float volume() const { return volume_; }
    void setVolume(float volume);
    bool loop() const { return loop_; }
    /// Applies from the next play.
    void setLoop(bool loop) { loop_ = loop; }

    /// Starts the clip from its beginning, replacing the main clip if it was playing.
    void play();
    /// Stops the main clip and the one-shots.
    void stop();
    /// The main clip or a one-shot is still sounding.
    bool isPlaying() const;
    /// Plays a clip once at volume × volumeScale, overlapping whatever plays.
    void playOneShot(const AudioClipPtr& clip, float volumeScale = 1);
    /// Sounds of this source playing now (main clip and one-shots).
    int voiceCount() const;
    /// Seconds into the main clip.
    float time() const;

    void OnDisable() override;

private:
    uint32_t id_;
    AudioClipPtr clip_;
    float volume_ = 1;
    bool loop_ = false;
    uint32_t main_ = 0;  // the mixer's voice of the main clip
};

}  // namespace pl
