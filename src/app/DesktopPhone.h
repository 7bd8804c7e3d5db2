#pragma once
// The phone the game runs on, picked here and nowhere else: the simulated desktop phone, scripted by a
// device profile. A port starts its own SDKs in this place instead.
#include "platform/desktop/DeviceProfile.h"

namespace app {

/// The profile in force (with the language and memory the device reports) and the screen's density.
void installDesktopPhone(const pl::DeviceProfile& profile);

}  // namespace app
