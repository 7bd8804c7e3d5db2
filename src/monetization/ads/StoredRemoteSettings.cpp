/*
 * Serves one in-memory settings record backed by a stored JSON text. Get fills the record once,
 * from the stored text or from defaults, and later calls return it without reading the preferences
 * again; Set overwrites both the record and the text. The source tag is written along with the
 * record, and Source withholds it until a record exists.
 */
#include "monetization/ads/StoredRemoteSettings.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"
#include "platform/store/Prefs.h"

namespace {
std::optional<AdsRemoteSettings> gRecord;
RemoteValueSource gSource = RemoteValueSource::Default;
// Clearing the record is enough: Source answers null without one, and the next Get or Set writes
// the tag afresh.
const bool kStoredRemoteSettingsReset = pl::Reset::add([] { gRecord.reset(); });
}  // namespace

AdsRemoteSettings& StoredRemoteSettings::Get() {
    if (gRecord) return *gRecord;
    AdsRemoteSettings record;
    gSource = RemoteValueSource::Default;
    if (pl::Prefs::hasKey(kRemoteValuesKey)) {
        const std::string text = pl::Prefs::getString(kRemoteValuesKey);
        std::vector<std::string> problems;
        if (!pl::Settings::readLenientText(text, record, problems)) {
            // Kept as stored: the next remote write replaces it; until then the defaults serve.
            for (const std::string& problem : problems)
                pl::Log::line("Local RemoteValues unreadable, defaults in force : " + problem);
        } else {
            gSource = RemoteValueSource::Stored;
            pl::Log::line("Local RemoteValues : " + text);
            for (const std::string& problem : problems) pl::Log::line("Local RemoteValues default kept : " + problem);
        }
    } else {
        const std::string text = pl::Json::write(record);
        pl::Prefs::setString(kRemoteValuesKey, text);
        pl::Log::line("Local RemoteValues : " + text);
    }
    return gRecord.emplace(record);
}

void StoredRemoteSettings::Set(const AdsRemoteSettings& value) {
    const std::string text = pl::Json::write(value);
    // Assigning to a filled optional assigns into the object it already holds, which is why
    // references from an earlier Get see the new values.
    gRecord = value;
    gSource = RemoteValueSource::Fetched;
    pl::Prefs::setString(kRemoteValuesKey, text);
    pl::Log::line("Cloud RemoteValues : " + text);
}

std::optional<RemoteValueSource> StoredRemoteSettings::Source() {
    if (!gRecord) return std::nullopt;
    return gSource;
}
