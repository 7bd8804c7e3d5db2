#pragma once
// The phone's system vibrator. Desktop: nothing shakes; the latest accepted requests are recorded and each
// is written as one line to the engine's log ("vibrate 50", "vibrate pattern 40,30,0 repeat -1", "vibrate cancel").
// A request the phone would refuse is not recorded and comes back as a failure naming the reason.
// Main thread.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pl {

struct VibratorResult {
    bool ok = true;
    std::string message;  ///< why the vibrator refused, when !ok
    explicit operator bool() const { return ok; }
};

struct VibrationRecord {
    enum class Kind { OneShot, Pattern, Cancel };
    Kind kind = Kind::OneShot;
    int64_t milliseconds = 0;      ///< OneShot: the pulse length
    std::vector<int64_t> pattern;  ///< Pattern: delay, then on and off durations alternating (ms)
    int repeat = -1;               ///< Pattern: index the pattern repeats from until cancelled; -1 runs once
    double at = 0;                 ///< real seconds since start
};

class Vibrator {
public:
    /// One pulse; refused unless milliseconds > 0.
    static VibratorResult vibrate(int64_t milliseconds);
    /// The device's standard pulse of kDefaultMilliseconds.
    static VibratorResult vibrate();
    /// A pattern; refused when empty, with a negative duration, or with repeat outside -1..size-1.
    static VibratorResult vibrate(std::span<const int64_t> pattern, int repeat);
    /// Stops any vibration, a repeating pattern included.
    static void cancel();
    /// Whether the device has a vibrator.
    static bool hasVibrator();

    /// Accepted requests, oldest first: at most the latest kRecorded, so a long play keeps flat memory.
    static const std::vector<VibrationRecord>& history();

    static constexpr int64_t kDefaultMilliseconds = 400;
    static constexpr size_t kRecorded = 512;
};

}  // namespace pl
