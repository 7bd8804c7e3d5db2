/*
 * Checks the synthesised sound clips by properties of their samples rather than against stored
 * audio. Clips are built from fixed seeds and compared for repeatability, peak level and length.
 * Looping clips are also checked for a click at the point where they wrap round, and the noise
 * burst for dying away. No playback is involved: the tests read only the vector that samples()
 * returns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioSynth.h"

namespace {

TEST(AudioSynth, EveryGeneratorIsDeterministicForItsSeedAndPeaksInRange) {
    namespace synth = pl::AudioSynth;
    using Make = pl::AudioClipPtr (*)(uint32_t);
    struct Case {
        const char* name;
        // The generators take different parameters, so a captureless lambda fits each one to this
        // single function pointer type.
        Make make;
        // False for generators that take no seed. For those, seeds 7 and 8 must give the same
        // samples.
        bool seeded;
    };
    const Case cases[] = {
        {"noiseBurst", [](uint32_t s) { return synth::noiseBurst("a", 0.4f, 3000, s); }, true},
        {"thump", [](uint32_t s) { return synth::thump("a", 110, 45, 0.35f, s); }, true},
        {"whoosh", [](uint32_t s) { return synth::whoosh("a", 0.35f, s); }, true},
        {"glassCrash", [](uint32_t s) { return synth::glassCrash("a", s); }, true},
        {"woodCrash", [](uint32_t s) { return synth::woodCrash("a", s); }, true},
        {"explosion", [](uint32_t s) { return synth::explosion("a", s); }, true},
        {"ding", [](uint32_t) { return synth::ding("a"); }, false},
        {"trafficLoop", [](uint32_t s) { return synth::trafficLoop("a", s); }, true},
        {"discoLoop", [](uint32_t s) { return synth::discoLoop("a", s); }, true},
        {"guitarLoop", [](uint32_t s) { return synth::guitarLoop("a", s); }, true},
        {"trainLoop", [](uint32_t s) { return synth::trainLoop("a", s); }, true},
        {"crowdLoop", [](uint32_t s) { return synth::crowdLoop("a", s); }, true},
        {"padLoop", [](uint32_t) { return synth::padLoop("a"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto a = c.make(7), b = c.make(7), other = c.make(8);
        EXPECT_EQ(a->samples(), b->samples());
        // Checks both directions at once: a seeded generator must change with the seed, and an
        // unseeded one must not.
        EXPECT_EQ(a->samples() != other->samples(), c.seeded);
        EXPECT_GT(a->length(), 0.1f);
        float peak = 0;
        for (float s : a->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3f);
        // The upper bound leaves headroom below full scale at 1.0, and the lower one above rejects
        // a clip that is nearly silent.
        EXPECT_LE(peak, 0.91f);
    }
}

TEST(AudioSynth, LoopsRunIntoTheirStartWithoutAJump) {
    for (const auto& clip : {pl::AudioSynth::trafficLoop("Traffic", 3), pl::AudioSynth::discoLoop("Disco", 3),
                             pl::AudioSynth::guitarLoop("Guitar", 3), pl::AudioSynth::trainLoop("Train", 3),
                             pl::AudioSynth::crowdLoop("Croud", 3), pl::AudioSynth::padLoop("BG")}) {
        SCOPED_TRACE(clip->name());
        const auto& s = clip->samples();
        // The step from the last sample to the first is no larger than the steps inside the clip.
        float largest = 0;
        for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.front() - s.back()), largest);
    }
}

TEST(AudioSynth, NoiseBurstDecays) {
    const auto burst = pl::AudioSynth::noiseBurst("Dust", 0.4f, 3000, 1);
    const auto& s = burst->samples();
    auto energy = [&](size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += s[i] * s[i];
        return e;
    };
    const size_t q = s.size() / 4;
    // The comparison is strict, so a silent burst fails too: 0 is not greater than 20 * 0.
    EXPECT_GT(energy(0, q), 20 * energy(3 * q, s.size()));
}

}  // namespace
