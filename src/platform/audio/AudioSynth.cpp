/*
 * Computes one-shot sound effects sample by sample. Each generator sizes a buffer from a length in
 * seconds, fills it with enveloped noise and tones, and passes it to finish to become a clip.
 * Filters carry state between samples, so the loops must run in order. Where noise is used, all
 * random values come from one seeded sequence, so adding or reordering a draw changes everything
 * after it.
 */
#include "platform/audio/AudioSynth.h"

#include <algorithm>

#include "platform/audio/SynthTools.h"

namespace pl::AudioSynth {

using namespace synth;

AudioClipPtr noiseBurst(std::string name, float length, float cutoff, uint32_t seed) {
    Noise noise(seed);
    LowPass lp(cutoff);
    std::vector<float> s(frames(length));
    // The decay is a quarter of the length, so longer bursts also fade more slowly.
    for (size_t i = 0; i < s.size(); ++i) s[i] = lp(noise.next()) * envelope(seconds(i), 0.003f, length * 0.25f);
    return finish(std::move(name), std::move(s));
}

AudioClipPtr thump(std::string name, float startHz, float endHz, float length, uint32_t seed) {
    Noise noise(seed);
    LowPass click(2500);
    Glide body(startHz, endHz, length);
    std::vector<float> s(frames(length));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        // The click's decay stays at 12 ms whatever the length, while the body's grows with it.
        s[i] = body(t) * envelope(t, 0.002f, length * 0.3f) + click(noise.next()) * envelope(t, 0.0005f, 0.012f) * 0.8f;
    }
    return finish(std::move(name), std::move(s));
}

AudioClipPtr whoosh(std::string name, float length, uint32_t seed) {
    Noise noise(seed);
    LowPass lp(300), smooth(200);
    std::vector<float> s(frames(length));
    for (size_t i = 0; i < s.size(); ++i) {
        const float phase = seconds(i) / length;
        const float swell = std::sin(std::numbers::pi_v<float> * phase);
        // The cutoff follows the loudness: 300 Hz at both ends, 1550 Hz a quarter of the way in,
        // 2800 Hz in the middle.
        lp.setCutoff(300 + 2500 * swell * swell);
        const float x = lp(noise.next());
        s[i] = (x - smooth(x) * 0.6f) * swell * swell;
    }
    return finish(std::move(name), std::move(s), 0.8f);
}

AudioClipPtr glassCrash(std::string name, uint32_t seed) {
    Noise noise(seed);
    LowPass body(6000), low(900);
    const float length = 1.1f;
    std::vector<float> s(frames(length));
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = body(noise.next());
        // Subtracting the low-passed copy removes the bottom and leaves a bright band.
        s[i] = (x - low(x)) * envelope(seconds(i), 0.001f, 0.09f);
    }
    // Shards: short bright partials scattered over the first half.
    for (int k = 0; k < 28; ++k) {
        const size_t start = frames(noise.unit() * 0.55f);
        const float hz = 2200 + noise.unit() * 4800, level = 0.15f + noise.unit() * 0.3f;
        for (size_t i = start; i < s.size(); ++i) {
            const float t = seconds(i - start);
            // Bounds the work per shard. The latest start is about 0.55 s, so every shard finishes
            // by 0.8 s, inside the 1.1 s buffer.
            if (t > 0.25f) break;
            s[i] += std::sin(kTau * hz * t) * envelope(t, 0.0005f, 0.04f) * level;
        }
    }
    return finish(std::move(name), std::move(s));
}

AudioClipPtr woodCrash(std::string name, uint32_t seed) {
    Noise noise(seed);
    const float length = 0.7f;
    std::vector<float> s(frames(length));
    for (int k = 0; k < 7; ++k) {
        // The first knock lands at time 0 at full level and draws no random value for either; the
        // other six are scattered and quieter.
        const size_t start = frames(k == 0 ? 0.f : noise.unit() * 0.35f);
        const float hz = 180 + noise.unit() * 260, level = k == 0 ? 1.f : 0.3f + noise.unit() * 0.5f;
        // Made anew for each knock, so no filter state leaks from one into the next and each has
        // its own tone.
        LowPass lp(1200 + noise.unit() * 1500);
        for (size_t i = start; i < s.size(); ++i) {
            const float t = seconds(i - start);
            if (t > 0.3f) break;
            s[i] += (lp(noise.next()) * envelope(t, 0.0008f, 0.03f) +
                     std::sin(kTau * hz * t) * envelope(t, 0.001f, 0.05f) * 0.6f) *
                    level;
        }
    }
    return finish(std::move(name), std::move(s));
}

AudioClipPtr explosion(std::string name, uint32_t seed) {
    Noise noise(seed);
    LowPass rumble(180), grit(900);
    Glide boom(90, 30, 0.8f);
    const float length = 1.8f;
    std::vector<float> s(frames(length));
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i), n = noise.next();
        // Both filters take the same noise sample, so rumble and grit come from one source. The
        // glide spans 0.8 s, so its time is held there while the envelope goes on fading.
        s[i] = rumble(n) * 3.f * envelope(t, 0.01f, 0.5f) + grit(n) * envelope(t, 0.002f, 0.12f) +
               boom(std::min(t, 0.8f)) * envelope(t, 0.003f, 0.25f);
    }
    return finish(std::move(name), std::move(s));
}

AudioClipPtr ding(std::string name) {
    const float length = 0.8f;
    std::vector<float> s(frames(length));
    const float notes[2] = {987.77f, 1318.51f};  // B5 then E6
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        for (int n = 0; n < 2; ++n) {
            // Each note runs on its own clock: at t = 0.1 the first is 0.1 s old and the second
            // 0.02 s. Before its start the second is skipped.
            const float u = t - static_cast<float>(n) * 0.08f;
            if (u < 0) continue;
            // The quieter second sine is an octave above the note, and the later note rings
            // longer, with 0.28 against 0.18.
            s[i] += (std::sin(kTau * notes[n] * u) + 0.3f * std::sin(2 * kTau * notes[n] * u)) *
                    envelope(u, 0.002f, 0.18f + static_cast<float>(n) * 0.1f);
        }
    }
    return finish(std::move(name), std::move(s), 0.7f);
}

}  // namespace pl::AudioSynth
