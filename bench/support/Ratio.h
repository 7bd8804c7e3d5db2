#pragma once
// Benchmarks report ours against a baseline measured in the same run, as one line:
// "<name> ratio=<value> goal<=<goal> ok" (or "over"; a throughput: goal>= and "under").
#include <time.h>

#include <chrono>
#include <cstdio>
#include <functional>

namespace bench {

/// Which seconds a measure counts: the wall clock's, or the processor time of the whole process (all its
/// threads), which other programs on a loaded machine disturb far less.
enum class Clock { Wall, ProcessCpu };

inline double secondsNow(Clock clock) {
    if (clock == Clock::Wall)
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// Median-free but warm: runs fn for at least minSeconds after a warm-up and returns ns per call.
inline double nanosPerCall(const std::function<void()>& fn, double minSeconds = 0.5, Clock clock = Clock::Wall) {
    for (int i = 0; i < 10; ++i) fn();
    long calls = 0;
    const double start = secondsNow(clock);
    double elapsed = 0;
    while (elapsed < minSeconds) {
        for (int i = 0; i < 16; ++i) fn();
        calls += 16;
        elapsed = secondsNow(clock) - start;
    }
    return elapsed * 1e9 / static_cast<double>(calls);
}

/// Prints the line and returns whether the goal is met.
inline bool reportRatio(const char* name, double ours, double baseline, double goal) {
    const double ratio = baseline > 0 ? ours / baseline : 0;
    const bool ok = ratio <= goal;
    std::printf("%s ratio=%.3f goal<=%.2f %s\n", name, ratio, goal, ok ? "ok" : "over");
    std::fflush(stdout);
    return ok;
}

/// The same for a goal the ratio must reach: "<name> ratio=<value> goal>=<goal> ok" (or "under").
inline bool reportRatioAtLeast(const char* name, double ours, double baseline, double goal) {
    const double ratio = baseline > 0 ? ours / baseline : 0;
    const bool ok = ratio >= goal;
    std::printf("%s ratio=%.3f goal>=%.2f %s\n", name, ratio, goal, ok ? "ok" : "under");
    std::fflush(stdout);
    return ok;
}

/// Measures both sides interleaved in rounds so machine noise hits them alike; returns the ratio line result.
inline bool compare(const char* name, const std::function<void()>& ours, const std::function<void()>& baseline,
                    double goal, int rounds = 5, double secondsPerRound = 0.2, Clock clock = Clock::Wall) {
    double bestOurs = 1e300, bestBase = 1e300;
    for (int r = 0; r < rounds; ++r) {
        const double b = nanosPerCall(baseline, secondsPerRound, clock);
        const double o = nanosPerCall(ours, secondsPerRound, clock);
        if (b < bestBase) bestBase = b;
        if (o < bestOurs) bestOurs = o;
    }
    return reportRatio(name, bestOurs, bestBase, goal);
}

}  // namespace bench
