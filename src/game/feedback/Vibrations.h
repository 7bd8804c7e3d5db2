#pragma once
// Makes the phone vibrate through its system vibrator. Every vibration is gated by the stored setting
// GameData::Vibration (0 lets nothing through); Cancel is not. Main thread.
#include <cstdint>
#include <span>

class Vibrations {
public:
    Vibrations() = delete;

    /// One pulse; a refusal by the vibrator is ignored.
    static void Vibrate(int64_t milliseconds);
    /// A pattern (delay, then on and off durations alternating, ms) repeating from `repeat`, -1 for once.
    /// A refusal by the vibrator is written to the engine's log.
    static void Vibrate(std::span<const int64_t> pattern, int repeat);
    /// The device's standard pulse; a refusal is ignored.
    static void Vibrate();
    static void VibratePattern(int repeat);
    static void BoostVibratePattern(int repeat);
    static void BrakeGlassPattern();
    static void Cancel();
    static bool HasVibrator();
};
