/*
 * Deals indices from a vector that shrinks with each draw and is rebuilt on the draw after the
 * last.
 */
#include "game/flow/SequenceRandom.h"

#include <cstddef>

#include "platform/core/Random.h"

void SequenceRandom::InitilizeRandom(int length) {
    initlength = length;
    Rand.clear();
    for (int i = 0; i < length; ++i) Rand.push_back(i);
}

int SequenceRandom::getSequenceRandom() {
    if (Rand.empty()) InitilizeRandom(initlength);
    // Still empty when initlength is zero or negative.
    if (Rand.empty()) return 0;
    const int at = pl::Random::range(0, static_cast<int>(Rand.size()));
    const int drawn = Rand[static_cast<std::size_t>(at)];
    Rand.erase(Rand.begin() + at);
    return drawn;
}
