/*
 * Renders each loop into a float buffer, adding layers sample by sample, and passes it through
 * finish. Random values come from one seeded Noise per loop, so the order of the draws is part of
 * the sound. Noise beds are made longer by a fade and given to seamLoop before single events go on
 * top; the note-based loops leave room for a tail and give it to wrapAdd. The pad needs neither,
 * as it is silent at both ends.
 */
#include <algorithm>

#include "platform/audio/AudioSynth.h"
#include "platform/audio/SynthTools.h"

namespace pl::AudioSynth {

using namespace synth;

namespace {

/// Adds a sound made by `voice(t)` for `length` seconds starting at `at` seconds.
template <class Voice>
void addAt(std::vector<float>& s, float at, float length, Voice voice) {
    // Whatever would run past the buffer is cut off, and a start beyond it adds nothing. The voice
    // sees its own time, starting at 0.
    const size_t start = frames(at), end = std::min(s.size(), start + frames(length));
    for (size_t i = start; i < end; ++i) s[i] += voice(seconds(i - start));
}

/// A plucked string (Karplus-Strong) of `hz` added at `at` seconds.
void pluck(std::vector<float>& s, float at, float hz, float level, Noise& noise) {
    // The length of the delay line sets the pitch: at 48 kHz, 110 Hz gives 436 samples. Rounding
    // down to whole samples makes the note very slightly sharp.
    std::vector<float> line(static_cast<size_t>(kRate / hz));
    for (float& v : line) v = noise.next();
    size_t k = 0;
    const size_t start = frames(at), end = std::min(s.size(), start + frames(1.6f));
    for (size_t i = start; i < end; ++i) {
        const size_t next = (k + 1) % line.size();
        const float out = line[k];
        // Averaging neighbours dulls the tone a little on each pass, and the two weights sum to
        // 0.997, so the string dies away. Weights above 0.5 would let it grow.
        line[k] = 0.4985f * (line[k] + line[next]);
        k = next;
        s[i] += out * level;
    }
}

}  // namespace

AudioClipPtr trafficLoop(std::string name, uint32_t seed) {
    Noise noise(seed);
    const float length = 6;
    const size_t fade = frames(0.5f);
    std::vector<float> s(frames(length) + fade);
    LowPass rumble(120), hiss(1800), hissLow(400);
    for (size_t i = 0; i < s.size(); ++i) {
        const float n = noise.next(), x = hiss(n);
        // Subtracting the 400 Hz low-pass from the 1800 Hz one leaves a band of hiss between them.
        s[i] = rumble(n) * 2.5f + (x - hissLow(x)) * 0.15f;
    }
    seamLoop(s, fade);
    // Cars passing: filtered noise swelling and fading.
    for (int car = 0; car < 4; ++car) {
        // With unit() at most 1, a car starts by 3.5 s and its 2.5 s are over by 6 s, so no car
        // crosses the seam.
        const float at = noise.unit() * (length - 2.5f), level = 0.3f + noise.unit() * 0.3f;
        LowPass engine(500);
        addAt(s, at, 2.5f, [&](float t) {
            // The squared sine is zero at both ends and highest at 1.25 s, so a car comes and goes
            // without a click.
            const float swell = std::sin(std::numbers::pi_v<float> * t / 2.5f);
            return engine(noise.next()) * swell * swell * level * 2.f;
        });
    }
    // Horns: two detuned square-ish tones.
    for (int horn = 0; horn < 2; ++horn) {
        const float at = 0.8f + static_cast<float>(horn) * 2.9f + noise.unit() * 0.5f, hz = 380 + noise.unit() * 120,
                    held = 0.25f + noise.unit() * 0.35f;
        addAt(s, at, held, [=](float t) {
            const float tone = std::tanh(3 * std::sin(kTau * hz * t)) + std::tanh(3 * std::sin(kTau * hz * 1.26f * t));
            // The factor 60 ramps the horn in and out over 1/60 s, about 17 ms, which avoids
            // clicks.
            return tone * 0.05f * std::min(1.f, std::min(t, held - t) * 60);
        });
    }
    return finish(std::move(name), std::move(s), 0.8f);
}

AudioClipPtr discoLoop(std::string name, uint32_t seed) {
    Noise noise(seed);
    const float beat = 0.5f, length = 8 * beat;
    std::vector<float> s(frames(length + 1));
    const float bass[8] = {55, 110, 55, 110, 65.41f, 130.81f, 49, 98};  // A, C, G octaves
    for (int b = 0; b < 8; ++b) {
        const float at = static_cast<float>(b) * beat;
        Glide kick(150, 45, 0.3f);
        addAt(s, at, 0.3f, [&](float t) { return kick(t) * envelope(t, 0.001f, 0.09f); });
        // Filters keep state between samples, so each hit gets a new one and the lambda holds it
        // by reference.
        LowPass hatLow(6000);
        addAt(s, at + beat * 0.5f, 0.06f, [&](float t) {
            const float n = noise.next();
            return (n - hatLow(n)) * envelope(t, 0.0005f, 0.015f) * 0.5f;
        });
        if (b % 2 == 1) {
            LowPass clap(2500);
            addAt(s, at, 0.2f, [&](float t) { return clap(noise.next()) * envelope(t, 0.001f, 0.05f) * 0.6f; });
        }
        for (int e = 0; e < 2; ++e) {
            // Each beat plays its own entry and then the next one: beat 0 gives 55 and 110 Hz,
            // beat 7 gives 98 Hz and wraps round to 55.
            const float hz = bass[(b + e) % 8];
            LowPass tone(400);
            addAt(s, at + static_cast<float>(e) * beat * 0.5f, beat * 0.45f, [&](float t) {
                // A sawtooth from -1 to 1: at 0.75 of a cycle it is 2 * (0.75 - 1) = -0.5.
                const float saw = 2 * (t * hz - std::floor(t * hz + 0.5f));
                return tone(saw) * envelope(t, 0.004f, 0.12f) * 0.5f;
            });
        }
    }
    wrapAdd(s, frames(length));
    return finish(std::move(name), std::move(s));
}

AudioClipPtr guitarLoop(std::string name, uint32_t seed) {
    Noise noise(seed);
    const float length = 4;
    // The extra 1.6 s matches the length of a pluck, so the last strum rings out in full before
    // wrapAdd.
    std::vector<float> s(frames(length + 1.6f));
    // Am, F, C, G as six-string voicings (Hz).
    const float chords[4][6] = {{110.0f, 164.8f, 220.0f, 261.6f, 329.6f, 0},
                                {87.3f, 130.8f, 174.6f, 220.0f, 261.6f, 349.2f},
                                {130.8f, 164.8f, 196.0f, 261.6f, 329.6f, 0},
                                {98.0f, 123.5f, 146.8f, 196.0f, 246.9f, 392.0f}};
    for (int c = 0; c < 4; ++c)
        for (int strum = 0; strum < 2; ++strum) {
            const float at = static_cast<float>(c) + static_cast<float>(strum) * 0.5f, level = strum == 0 ? 0.5f : 0.3f;
            for (int k = 0; k < 6; ++k) {
                const int string = strum == 0 ? k : 5 - k;  // down, then up
                // A 0 marks a string that is not played; plucking it would divide by zero. It
                // still takes up its 12 ms, so the up-strum of Am starts 12 ms late.
                if (chords[c][string] > 0)
                    pluck(s, at + static_cast<float>(k) * 0.012f, chords[c][string], level, noise);
            }
        }
    wrapAdd(s, frames(length));
    return finish(std::move(name), std::move(s), 0.8f);
}

AudioClipPtr trainLoop(std::string name, uint32_t seed) {
    Noise noise(seed);
    const float length = 2;
    const size_t fade = frames(0.3f);
    std::vector<float> s(frames(length) + fade);
    LowPass rumble(90), body(300);
    for (size_t i = 0; i < s.size(); ++i) {
        const float n = noise.next();
        s[i] = rumble(n) * 3 + body(n) * 0.3f;
    }
    seamLoop(s, fade);
    // Clickety-clack: each rail joint struck by two wheel pairs.
    for (float at : {0.f, 0.16f, 1.f, 1.16f}) {
        // The pairs of strikes come 1 s apart in a 2 s loop, so the rhythm runs on evenly across
        // the seam.
        LowPass clank(3000);
        addAt(s, at, 0.12f, [&](float t) {
            return (clank(noise.next()) + std::sin(kTau * 1400 * t) * 0.3f) * envelope(t, 0.0005f, 0.02f) * 0.7f;
        });
    }
    return finish(std::move(name), std::move(s), 0.8f);
}

AudioClipPtr crowdLoop(std::string name, uint32_t seed) {
    Noise noise(seed);
    const float length = 4;
    const size_t fade = frames(0.5f);
    std::vector<float> s(frames(length) + fade);
    LowPass voice(900), low(250), wobble(3);
    for (size_t i = 0; i < s.size(); ++i) {
        const float x = voice(noise.next());
        // A 3 Hz low-pass leaves little of the noise, hence the factor 20. The sine makes 2.8
        // turns in 4 s, so the murmur would not meet itself at the seam unaided.
        const float murmur = 0.6f + 0.4f * std::sin(kTau * 0.7f * seconds(i)) * wobble(noise.next() * 20);
        s[i] = (x - low(x)) * murmur;
    }
    seamLoop(s, fade);
    return finish(std::move(name), std::move(s), 0.6f);
}

AudioClipPtr padLoop(std::string name) {
    const float length = 8;
    std::vector<float> s(frames(length));
    const float chords[2][3] = {{220.0f, 261.6f, 329.6f}, {196.0f, 246.9f, 293.7f}};
    for (size_t i = 0; i < s.size(); ++i) {
        const float t = seconds(i);
        const int c = t < length / 2 ? 0 : 1;
        const float u = t - static_cast<float>(c) * length / 2;
        // Each chord swells and fades within its own 4 s, so both the change and the seam fall on
        // silence. The tones need not complete whole cycles: 261.6 Hz makes 1046.4 in that time.
        const float shape = std::sin(std::numbers::pi_v<float> * u / (length / 2));  // zero at both ends
        for (float hz : chords[c]) s[i] += std::sin(kTau * hz * t) * shape;
    }
    return finish(std::move(name), std::move(s), 0.4f);
}

}  // namespace pl::AudioSynth
