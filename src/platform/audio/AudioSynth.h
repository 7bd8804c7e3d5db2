#pragma once
// Sounds made at start-up instead of loaded: hits, whooshes, crashes, a ding and short musical loops.
// Everything is mono 48 kHz and deterministic for a seed.
#include <cstdint>
#include <string>

#include "platform/audio/AudioClip.h"

namespace pl::AudioSynth {

/// White noise with a fast attack and exponential decay, low-passed at `cutoff` Hz.
AudioClipPtr noiseBurst(std::string name, float seconds, float cutoff, uint32_t seed);
/// A low sine dropping from startHz to endHz with a soft click on top: bodies and balls hitting things.
AudioClipPtr thump(std::string name, float startHz, float endHz, float seconds, uint32_t seed);
/// Air rushing past: noise swelling and sweeping through a filter.
AudioClipPtr whoosh(std::string name, float seconds, uint32_t seed);
/// Breaking glass: a bright noise burst and scattered high tinkles.
AudioClipPtr glassCrash(std::string name, uint32_t seed);
/// Breaking wood: a run of dull cracks and knocks.
AudioClipPtr woodCrash(std::string name, uint32_t seed);
/// A deep rumbling blast.
AudioClipPtr explosion(std::string name, uint32_t seed);
/// A two-note coin ding.
AudioClipPtr ding(std::string name);

// Seamless loops.
/// Street rumble with passing cars and horns, 6 s.
AudioClipPtr trafficLoop(std::string name, uint32_t seed);
/// Four-on-the-floor kick, off-beat hats, claps and a bass line at 120 beats per minute, 4 s.
AudioClipPtr discoLoop(std::string name, uint32_t seed);
/// Plucked-string strums through Am, F, C and G, 4 s.
AudioClipPtr guitarLoop(std::string name, uint32_t seed);
/// Wheels clattering over rail joints over a rumble, 2 s.
AudioClipPtr trainLoop(std::string name, uint32_t seed);
/// A murmuring crowd, 4 s.
AudioClipPtr crowdLoop(std::string name, uint32_t seed);
/// A soft chord pad, 8 s.
AudioClipPtr padLoop(std::string name);

}  // namespace pl::AudioSynth
