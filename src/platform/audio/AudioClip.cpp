#include "platform/audio/AudioClip.h"

#include "platform/core/Log.h"

namespace pl {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {
    if ((channels_ != 1 && channels_ != 2) || sampleRate_ <= 0) {
        Log::line("AudioClip '" + name_ + "': unsupported format (" + std::to_string(channels_) + " channels, " +
                  std::to_string(sampleRate_) + " Hz); it plays as silence");
        channels_ = 1;
        sampleRate_ = 48000;
        samples_.clear();
    }
}

}  // namespace pl
