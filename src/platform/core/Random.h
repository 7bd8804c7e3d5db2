#pragma once
// The global random generator, seeded by --seed (from the clock when absent). Main thread.
#include <cstdint>

namespace pl {

class Random {
public:
    static void seed(uint64_t seed);
    static void seedFromClock();
    /// An integer in [min, maxExclusive); min when the range is empty.
    static int range(int min, int maxExclusive);
    /// A float in [min, max].
    static float range(float min, float max);
    /// A float in [0, 1].
    static float value();
};

}  // namespace pl
