/*
 * Makes the profile current, then sets the simulated screen's density from its width in dp.
 */
#include "app/DesktopPhone.h"

#include "platform/desktop/SimScreen.h"

namespace app {

void installDesktopPhone(const pl::DeviceProfile& profile) {
    pl::DeviceProfile::setCurrent(profile);
    pl::SimScreen::setDensity(static_cast<float>(profile.services.screenWidthDp));
}

}  // namespace app
