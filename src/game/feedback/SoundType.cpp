/*
 * Looks up a sound kind's name in a table that must keep the enumeration's order.
 */
#include "game/feedback/SoundType.h"

#include <iterator>

const char* NameOf(SoundType type) {
    static constexpr const char* kNames[] = {"BG",     "Hit",         "Traffic", "Punch",         "GroundHit",
                                             "Croud",  "FootBallHit", "Train",   "Disco",         "GlassBreak",
                                             "Guitar", "CrateBreak",  "LastHit", "ExplosionSound"};
    // A negative value becomes a huge unsigned index, so one comparison rejects both ends.
    const auto i = static_cast<unsigned>(type);
    return i < std::size(kNames) ? kNames[i] : "";
}
