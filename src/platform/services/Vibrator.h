#pragma once
// The phone's system vibrator. A request the phone would refuse comes back as a failure naming the reason.
// Main thread.
#include <cstdint>
#include <span>
#include <string>

namespace pl {

struct VibratorResult {
    bool ok = true;
    std::string message;  ///< why the vibrator refused, when !ok
    explicit operator bool() const { return ok; }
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

    static constexpr int64_t kDefaultMilliseconds = 400;
};

}  // namespace pl
