// Device profiles (assets/profiles/*.json).
#include "FuzzInput.h"
#include "platform/desktop/DeviceProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pl::DeviceProfile profile;
    // A file that load refuses ends the run here; onlineAt is asked of loaded profiles only.
    if (pl::DeviceProfile::load(plfuzz::asFile(data, size), profile)) (void)profile.onlineAt(1e9);
    return 0;
}
