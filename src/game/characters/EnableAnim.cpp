/*
 * Translates between animation numbers and trigger names through one table, and fires the trigger
 * on whichever animator is passed in, keeping only the last number requested.
 */
#include "game/characters/EnableAnim.h"

#include <array>
#include <string_view>

#include "platform/anim/Animator.h"

namespace {
// The enum value is the index, so the order must match AnimationType. A forgotten entry still
// compiles and leaves an empty name at the end.
constexpr std::array<std::string_view, EnableAnim::kTypeCount> kNames{
    "Idle",      "Talking", "Sitting",    "Circle",  "Cheer",      "Angry",       "Boxing", "Book", "Saw",  "Dance",
    "TeleScope", "Yell",    "BootyDance", "Laying",  "SnakeDance", "SittingClap", "Swim",   "Kiss", "Hang", "Taunt",
    "Goal",      "Dumble",  "Aim",        "Handsup", "Excited",    "Golf",        "Run",    "Fun",  "Fall", "Hold",
};
}  // namespace

std::string EnableAnim::TriggerName(int32_t a) {
    if (a >= 0 && a < kTypeCount) return std::string(kNames[static_cast<size_t>(a)]);
    return std::to_string(a);
}

int EnableAnim::FromName(const std::string& name) {
    // The match is exact and case-sensitive: "Dance" gives 9, "dance" gives -1.
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    return -1;
}

void EnableAnim::Play(int32_t a, pl::Animator& anim) {
    // Stored without a range check: 42 is kept as 42 and fires the trigger "42".
    animationType = static_cast<AnimationType>(a);
    anim.setTrigger(TriggerName(a));
}
