#pragma once
// The lab's draws: a small generator of its own (splitmix64) and integer arithmetic only, so the same seed
// gives the same players on every machine and library, whatever shard or worker draws them.
#include <cstdint>

namespace content {

class LabRandom {
public:
    explicit LabRandom(std::uint64_t seed) : state_(seed) {}
    /// A stream of its own for each (seed, index): players draw independently of each other.
    LabRandom(std::uint64_t seed, std::uint64_t index) : state_(seed) {
        state_ = next() ^ (index * 0xD1B54A32D192ED03ull);
    }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform in [0, 1), 53 bits.
    double unit() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    /// Uniform in [from, to].
    double between(double from, double to) { return from + (to - from) * unit(); }
    /// Uniform whole number in [from, to].
    int between(int from, int to) {
        const auto span = static_cast<std::uint64_t>(to - from) + 1;
        return from + static_cast<int>(next() % span);
    }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

}  // namespace content
