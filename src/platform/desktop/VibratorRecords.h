#pragma once
// What the desktop phone's vibrator was asked: nothing shakes; the latest accepted requests are recorded
// and each is written as one line to the engine's log ("vibrate 50", "vibrate pattern 40,30,0 repeat -1",
// "vibrate cancel"). A refused request is not recorded. Main thread.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace pl {

struct VibrationRecord {
    enum class Kind { OneShot, Pattern, Cancel };
    Kind kind = Kind::OneShot;
    int64_t milliseconds = 0;      ///< OneShot: the pulse length
    std::vector<int64_t> pattern;  ///< Pattern: delay, then on and off durations alternating (ms)
    int repeat = -1;               ///< Pattern: index the pattern repeats from until cancelled; -1 runs once
    double at = 0;                 ///< real seconds since start
};

class VibratorRecords {
public:
    /// Accepted requests, oldest first: at most the latest kRecorded, so a long play keeps flat memory.
    static const std::vector<VibrationRecord>& history();

    static constexpr size_t kRecorded = 512;
};

}  // namespace pl
