/*
 * Maps an effect kind to its name through a table in enumeration order.
 */
#include "game/feedback/ParticleType.h"

#include <iterator>

const char* NameOf(ParticleType type) {
    static constexpr const char* kNames[] = {"HitBlood", "HitDust", "PunchHit"};
    // A negative value wraps to a huge one, so the single bound test catches it too.
    const auto i = static_cast<unsigned>(type);
    return i < std::size(kNames) ? kNames[i] : "";
}
