/*
 * Names an event type through a table that must keep the enumeration's order.
 */
#include "monetization/services/AnalyticsType.h"

#include <iterator>

const char* NameOf(AnalyticsType type) {
    static constexpr const char* kNames[] = {"Extras", "GameData", "Monetization"};
    const auto i = static_cast<unsigned>(type);
    return i < std::size(kNames) ? kNames[i] : "";
}
