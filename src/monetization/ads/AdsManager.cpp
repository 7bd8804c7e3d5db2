#include "monetization/ads/AdsManager.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/store/Json.h"
#include "platform/store/Prefs.h"

namespace {
std::optional<AdsRemoteSettings> gRemoteSettings;
const bool kRegistered = pl::Reset::add([] { gRemoteSettings.reset(); });
}  // namespace

AdsRemoteSettings& AdsManager::RemoteSettings() {
    if (gRemoteSettings) return *gRemoteSettings;
    AdsRemoteSettings record;
    if (pl::Prefs::hasKey(kRemoteValuesKey)) {
        const std::string text = pl::Prefs::getString(kRemoteValuesKey);
        if (pl::JsonResult r = pl::Json::read(text, record); !r) {
            // Kept as stored: the next remote write replaces it; until then the defaults serve.
            pl::Log::line("Local RemoteValues unreadable, defaults in force : " + r.message);
        } else {
            pl::Log::line("Local RemoteValues : " + text);
        }
    } else {
        const std::string text = pl::Json::write(record);
        pl::Prefs::setString(kRemoteValuesKey, text);
        pl::Log::line("Local RemoteValues : " + text);
    }
    return gRemoteSettings.emplace(record);
}

void AdsManager::SetRemoteSettings(const AdsRemoteSettings& value) {
    const std::string text = pl::Json::write(value);
    gRemoteSettings = value;
    pl::Prefs::setString(kRemoteValuesKey, text);
    pl::Log::line("Cloud RemoteValues : " + text);
}
