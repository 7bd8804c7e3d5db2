// AdsSettings as the remote configuration serves it and as RemoteValues keeps it in the store: read
// leniently, then written back and read again as the game does on its next launch.
#include "FuzzInput.h"
#include "monetization/ads/AdsRemoteSettings.h"
#include "platform/json/Json.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AdsRemoteSettings settings;
    std::vector<std::string> problems;
    if (!pl::Settings::readLenientText(plfuzz::text(data, size), settings, problems)) return 0;
    AdsRemoteSettings again;
    if (!pl::Settings::readLenientText(pl::Json::write(settings), again, problems) || !problems.empty()) std::abort();
    return 0;
}
