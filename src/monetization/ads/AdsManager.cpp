#include "monetization/ads/AdsManager.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/store/Json.h"
#include "platform/store/Prefs.h"
#include "platform/store/SettingsReader.h"

namespace {
std::optional<AdsRemoteSettings> gRemoteSettings;
const bool kRegistered = pl::Reset::add([] { gRemoteSettings.reset(); });
}  // namespace

AdsRemoteSettings& AdsManager::RemoteSettings() {
    if (gRemoteSettings) return *gRemoteSettings;
    AdsRemoteSettings record;
    if (pl::Prefs::hasKey(kRemoteValuesKey)) {
        const std::string text = pl::Prefs::getString(kRemoteValuesKey);
        std::vector<std::string> problems;
        if (!pl::Settings::readLenientText(text, record, problems)) {
            // Kept as stored: the next remote write replaces it; until then the defaults serve.
            for (const std::string& problem : problems)
                pl::Log::line("Local RemoteValues unreadable, defaults in force : " + problem);
        } else {
            pl::Log::line("Local RemoteValues : " + text);
            for (const std::string& problem : problems) pl::Log::line("Local RemoteValues default kept : " + problem);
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
