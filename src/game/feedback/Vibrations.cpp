/*
 * Checks the stored setting before passing a request to the system vibrator. The named patterns go
 * through the pattern overload of Vibrate and so share its gate and its logging. Cancel skips the
 * gate, so it also works after the setting was switched off.
 */
#include "game/feedback/Vibrations.h"

#include <array>

#include "game/flow/GameData.h"
#include "platform/core/Log.h"
#include "platform/services/Vibrator.h"

namespace {
// Wait 40 ms, on 30, off 0, on 40, off 15, on 10: the first two pulses run together as 70 ms.
constexpr std::array<int64_t, 6> kPattern = {40, 30, 0, 40, 15, 10};
constexpr std::array<int64_t, 6> kBoostPattern = {80, 40, 20, 80, 30, 20};
constexpr std::array<int64_t, 3> kBrakeGlassPattern = {50, 0, 30};

bool allowed() { return GameData::Vibration() != 0; }
}  // namespace

void Vibrations::Vibrate(int64_t milliseconds) {
    if (allowed()) (void)pl::Vibrator::vibrate(milliseconds);
}

void Vibrations::Vibrate(std::span<const int64_t> pattern, int repeat) {
    if (!allowed()) return;
    if (const pl::VibratorResult r = pl::Vibrator::vibrate(pattern, repeat); !r) pl::Log::line(r.message);
}

void Vibrations::Vibrate() {
    if (allowed()) (void)pl::Vibrator::vibrate();
}

void Vibrations::VibratePattern(int repeat) { Vibrate(kPattern, repeat); }
void Vibrations::BoostVibratePattern(int repeat) { Vibrate(kBoostPattern, repeat); }
void Vibrations::BrakeGlassPattern() { Vibrate(kBrakeGlassPattern, 1); }

void Vibrations::Cancel() { pl::Vibrator::cancel(); }

bool Vibrations::HasVibrator() { return true; }
