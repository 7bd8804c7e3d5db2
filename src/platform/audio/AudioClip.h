#pragma once
// A sound as float PCM in memory: mono or interleaved stereo at its own sample rate. Clips are shared
// immutable values, so the mixing thread can read one while the game holds it.
#include <memory>
#include <string>
#include <vector>

namespace pl {

class AudioClip {
public:
    /// Samples in -1..1, interleaved when channels is 2. Channels other than 1 and 2 and rates of 0
    /// give an empty clip (with a log line).
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    /// Frames: one sample per channel.
    size_t frames() const { return channels_ ? samples_.size() / static_cast<size_t>(channels_) : 0; }
    /// Seconds.
    float length() const { return sampleRate_ ? static_cast<float>(frames()) / static_cast<float>(sampleRate_) : 0.f; }
    const std::vector<float>& samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace pl
