/*
 * Answers vibration requests by checking them, storing the accepted ones in one shared list and
 * logging each. A request goes through its checks first, then to record(), then to the log, so a
 * refused one changes nothing and hands its reason back in the result.
 */
#include "platform/services/Vibrator.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/desktop/VibratorRecords.h"

namespace pl {
namespace {
std::vector<VibrationRecord> gVibrations;
const bool kVibratorReset = Reset::add([] { gVibrations.clear(); });

// With kRecorded at 512, the 513th request erases the oldest 256 and leaves 257, so once full the
// list moves between 257 and 512 entries.
void record(VibrationRecord r) {
    // The older half goes when full: one move every kRecorded / 2 requests, not one per request.
    if (gVibrations.size() >= VibratorRecords::kRecorded)
        gVibrations.erase(gVibrations.begin(), gVibrations.begin() + VibratorRecords::kRecorded / 2);
    gVibrations.push_back(std::move(r));
}

std::string joined(std::span<const int64_t> values) {
    std::string text;
    for (int64_t v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
    return text;
}
}  // namespace

VibratorResult Vibrator::vibrate(int64_t milliseconds) {
    if (milliseconds <= 0) return {false, "vibrate: duration must be positive, got " + std::to_string(milliseconds)};
    record({VibrationRecord::Kind::OneShot, milliseconds, {}, -1, Time::realtimeExact()});
    Log::line("vibrate " + std::to_string(milliseconds));
    return {};
}

VibratorResult Vibrator::vibrate() { return vibrate(kDefaultMilliseconds); }

VibratorResult Vibrator::vibrate(std::span<const int64_t> pattern, int repeat) {
    if (pattern.empty()) return {false, "vibrate: empty pattern"};
    // Zero passes here, unlike in a one-shot: 40,30,0 is accepted.
    for (int64_t v : pattern)
        if (v < 0) return {false, "vibrate: negative duration " + std::to_string(v) + " in pattern " + joined(pattern)};
    // For three entries repeat may be -1 to 2. The cast keeps the comparison signed; against an
    // unsigned size, -1 would become huge and be refused.
    if (repeat < -1 || repeat >= static_cast<int>(pattern.size()))
        return {false, "vibrate: repeat index " + std::to_string(repeat) + " outside pattern " + joined(pattern)};
    record({VibrationRecord::Kind::Pattern, 0, {pattern.begin(), pattern.end()}, repeat, Time::realtimeExact()});
    Log::line("vibrate pattern " + joined(pattern) + " repeat " + std::to_string(repeat));
    return {};
}

void Vibrator::cancel() {
    record({VibrationRecord::Kind::Cancel, 0, {}, -1, Time::realtimeExact()});
    Log::line("vibrate cancel");
}

bool Vibrator::hasVibrator() { return true; }

// The live list, not a copy: a later request or a reset changes it.
const std::vector<VibrationRecord>& VibratorRecords::history() { return gVibrations; }

}  // namespace pl
