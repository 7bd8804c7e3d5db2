/*
 * Looks names up in tables indexed by the enumerator's value, so each table must keep its
 * enumeration's order.
 */
#include "monetization/services/AdTypes.h"

#include <iterator>

const char* NameOf(AdFormat format) {
    static constexpr const char* kNames[] = {"Banner",  "MREC",     "Interstitial", "Rewarded",
                                             "AppOpen", "NativeAd", "RewardedInt"};
    // A negative value turns into a large unsigned one, so the one bound check covers both ends.
    const auto i = static_cast<unsigned>(format);
    return i < std::size(kNames) ? kNames[i] : "";
}

const char* NameOf(AdNetwork network) {
    static constexpr const char* kNames[] = {"Admob", "Applovin", "ironSource"};
    const auto i = static_cast<unsigned>(network);
    return i < std::size(kNames) ? kNames[i] : "";
}
