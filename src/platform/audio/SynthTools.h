#pragma once
// Building blocks of the synthesiser: a seeded noise source, one-pole filters, envelopes and loop
// seaming. Internal to the audio folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace pl::synth {

constexpr int kRate = 48000;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

inline size_t frames(float seconds) { return static_cast<size_t>(seconds * kRate); }
inline float seconds(size_t frame) { return static_cast<float>(frame) / kRate; }

/// xorshift32: the same seed gives the same sound on every machine.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
    /// -1..1.
    float next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.f;
    }
    /// 0..1.
    float unit() { return next() * 0.5f + 0.5f; }

private:
    uint32_t state_;
};

/// One-pole low-pass; cutoff in Hz.
class LowPass {
public:
    explicit LowPass(float cutoff) { setCutoff(cutoff); }
    void setCutoff(float hz) { a_ = 1 - std::exp(-kTau * hz / kRate); }
    float operator()(float x) { return z_ += a_ * (x - z_); }

private:
    float a_ = 0, z_ = 0;
};

/// Attack then exponential decay (time constant in seconds).
inline float envelope(float t, float attack, float decay) {
    if (t < 0) return 0;
    return (attack > 0 && t < attack ? t / attack : 1.f) * std::exp(-std::max(0.f, t - attack) / decay);
}

/// A sine whose frequency glides exponentially from `from` to `to` Hz over `seconds`; phase integrated.
class Glide {
public:
    Glide(float from, float to, float seconds) : from_(from), ratio_(std::log(to / from) / seconds) {}
    float operator()(float t) {
        phase_ += kTau * from_ * std::exp(ratio_ * t) / kRate;
        return std::sin(phase_);
    }

private:
    float from_, ratio_, phase_ = 0;
};

/// Scales to the given peak (nothing for silence) and wraps as a mono clip.
inline AudioClipPtr finish(std::string name, std::vector<float> s, float peak = 0.9f) {
    float top = 0;
    for (float v : s) top = std::max(top, std::abs(v));
    if (top > 0)
        for (float& v : s) v *= peak / top;
    return std::make_shared<const AudioClip>(std::move(name), kRate, 1, std::move(s));
}

/// Folds the last `fade` frames over the first ones so the end runs into the start without a click.
inline void seamLoop(std::vector<float>& s, size_t fade) {
    if (fade * 2 > s.size()) return;
    const size_t keep = s.size() - fade;
    for (size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        s[i] = s[i] * w + s[keep + i] * (1 - w);
    }
    s.resize(keep);
}

/// Adds everything past `loopFrames` onto the start, so sounds ringing over the end ring on at the start.
inline void wrapAdd(std::vector<float>& s, size_t loopFrames) {
    for (size_t i = loopFrames; i < s.size(); ++i) s[(i - loopFrames) % loopFrames] += s[i];
    s.resize(loopFrames);
}

}  // namespace pl::synth
