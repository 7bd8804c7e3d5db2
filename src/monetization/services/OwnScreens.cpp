#include "monetization/services/OwnScreens.h"

#include <utility>

#include "platform/core/Reset.h"

namespace {
bool gExpected = false;  // an own screen is opening: the next focus loss is its
bool gAway = false;      // the focus is on an own screen
const bool kOwnScreensReset = pl::Reset::add([] {
    gExpected = false;
    gAway = false;
});
}  // namespace

void OwnScreens::Opening() { gExpected = true; }

void OwnScreens::NotOpened() { gExpected = false; }

bool OwnScreens::OnFocus(bool focus) {
    if (!focus) return gAway = std::exchange(gExpected, false);
    return std::exchange(gAway, false);
}
