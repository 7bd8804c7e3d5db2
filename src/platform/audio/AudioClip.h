#pragma once
// A sound as float PCM in memory: mono or interleaved stereo at its own sample rate. Clips are shared
// immutable values, so the mixing thread can read one while the game holds it. A clip can also stand for
// one that another thread is still making (see ClipMaker.h): it plays at once and sounds once made.
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace pl {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    /// Samples in -1..1, interleaved when channels is 2. Channels other than 1 and 2 and rates of 0
    /// give an empty clip (with a log line).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    /// Stands for the clip `made` delivers; reading its sound before then waits for it.
    AudioClip(std::string name, std::shared_future<AudioClipPtr> made);

    const std::string& name() const { return name_; }
    /// Whether the sound can be read without waiting.
    bool ready() const;
    int sampleRate() const { return sound().sampleRate_; }
    int channels() const { return sound().channels_; }
    /// Frames: one sample per channel.
    size_t frames() const {
        const AudioClip& s = sound();
        return s.channels_ ? s.samples_.size() / static_cast<size_t>(s.channels_) : 0;
    }
    /// Seconds.
    float length() const {
        const int rate = sampleRate();
        return rate ? static_cast<float>(frames()) / static_cast<float>(rate) : 0.f;
    }
    const std::vector<float>& samples() const { return sound().samples_; }

private:
    const AudioClip& sound() const;  // this clip, or the one made for it

    std::string name_;
    int sampleRate_ = 0;
    int channels_ = 0;
    std::vector<float> samples_;
    std::shared_future<AudioClipPtr> made_;
    mutable std::atomic<bool> ready_{true};
};

}  // namespace pl
