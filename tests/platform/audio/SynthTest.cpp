/*
 * Checks generated sound clips by measuring their raw samples instead of comparing them with
 * stored audio. One case builds the same set of sounds from equal and different seeds, one
 * inspects the seam of looping clips, and one compares the energy at both ends of a burst. The
 * cases share no state and create neither an engine nor a mixer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "platform/audio/AudioSynth.h"

namespace {

TEST(AudioSynth, GameSoundsAreDeterministicNamedAndInRange) {
    const auto a = pl::AudioSynth::makeGameSounds(7);
    const auto b = pl::AudioSynth::makeGameSounds(7);
    const auto c = pl::AudioSynth::makeGameSounds(8);
    ASSERT_EQ(a.size(), 14u);
    std::set<std::string> names;
    int differ = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i]->name());
        names.insert(a[i]->name());
        EXPECT_EQ(a[i]->samples(), b[i]->samples());
        // Adds 1 when seed 8 gives other samples than seed 7. This relies on an index standing for
        // the same sound in each set.
        differ += a[i]->samples() != c[i]->samples();
        EXPECT_GT(a[i]->length(), 0.1f);
        float peak = 0;
        for (float s : a[i]->samples()) peak = std::max(peak, std::abs(s));
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.91f);
    }
    EXPECT_EQ(names.size(), a.size());
    EXPECT_TRUE(names.count("GlassBreak") && names.count("Disco") && names.count("ExplosionSound"));
    EXPECT_GE(differ, 10);  // all but the tonal ones depend on the seed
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
    // Sums the squared samples in [from, to), so the sign does not matter and loud parts weigh
    // more.
    auto energy = [&](size_t from, size_t to) {
        double e = 0;
        for (size_t i = from; i < to; ++i) e += s[i] * s[i];
        return e;
    };
    const size_t q = s.size() / 4;
    // The last range runs to the end, so it also takes the up to three samples left over by the
    // integer division.
    EXPECT_GT(energy(0, q), 20 * energy(3 * q, s.size()));
}

}  // namespace
