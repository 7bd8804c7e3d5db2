/*
 * Holds either its own samples or a shared future for a clip made elsewhere, with sound() choosing
 * which one the accessors read.
 */
#include "platform/audio/AudioClip.h"

#include <chrono>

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

AudioClip::AudioClip(std::string name, std::shared_future<AudioClipPtr> made)
    : name_(std::move(name)), made_(std::move(made)), ready_(false) {}

bool AudioClip::ready() const {
    // Once the future has been seen ready, this flag answers alone. Clips with their own samples
    // start with it set, so their empty future is not waited on.
    if (ready_.load(std::memory_order_acquire)) return true;
    const bool made = made_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    if (made) ready_.store(true, std::memory_order_release);
    return made;
}

const AudioClip& AudioClip::sound() const {
    if (!made_.valid()) return *this;
    // Blocks until the clip is delivered; a null result falls back to this object, which has no
    // samples.
    const AudioClipPtr& made = made_.get();
    return made ? *made : *this;
}

}  // namespace pl
