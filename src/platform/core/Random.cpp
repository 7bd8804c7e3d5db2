/*
 * Draws every number from one shared generator, so the same seed and the same sequence of calls
 * repeat the same results.
 */
#include "platform/core/Random.h"

#include <chrono>
#include <random>

#include "platform/core/Reset.h"

namespace pl {
namespace {
std::mt19937_64& engine() {
    static std::mt19937_64 e(12345);
    return e;
}
const bool kRandomReset = Reset::add([] { engine().seed(12345); });
}  // namespace

void Random::seed(uint64_t s) { engine().seed(s); }

void Random::seedFromClock() {
    engine().seed(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
}

int Random::range(int min, int maxExclusive) {
    // The distribution needs its low bound no higher than its high one; range(3, 3) would
    // otherwise ask for 3 to 2.
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine());
}

float Random::range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>(min, max)(engine());
}

float Random::value() { return range(0.f, 1.f); }

}  // namespace pl
