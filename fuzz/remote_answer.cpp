// The remote configuration's answer (a JSON object of key: value) through a whole fetch on its worker.
#include "FuzzInput.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/ServiceWorker.h"
#include "platform/services/RemoteConfig.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pl::DeviceProfile profile;
    profile.remoteSource = plfuzz::asFile(data, size).string();  // absolute: the asset folder is not asked
    profile.firebaseLatencySeconds = 0;
    pl::DeviceProfile::setCurrent(profile);
    pl::RemoteConfig::fetchAsync(0, [](bool) {});
    pl::RemoteConfig::activateAsync([](bool) {});
    if (!pl::ServiceWorker::waitAllIdle(10)) std::abort();
    (void)pl::RemoteConfig::getValue("AdsSettings").longValue();
    return 0;
}
