/*
 * Builds a text page from state that FirebaseManager and AdsManager already hold; it starts no
 * fetch of its own. Describe appends to the caller's lines in a fixed order: start-up, fetch,
 * advertising settings, served keys. The settings record lists itself by calling FieldLines once
 * per field, so a field added to its fields() appears here too.
 */
#include "monetization/services/RemoteReport.h"

#include <chrono>
#include <ctime>

#include "monetization/ads/AdsManager.h"
#include "monetization/services/FirebaseManager.h"

namespace {
const char* boolText(bool value) { return value ? "true" : "false"; }

// Writes each field of a settings record as "name = value".
struct FieldLines {
    pl::OverlayLines& lines;
    // Without this overload a bool would convert to int and print as 1 or 0.
    void operator()(const char* name, bool value) { lines.add("  %s = %s", name, boolText(value)); }
    void operator()(const char* name, int value) { lines.add("  %s = %d", name, value); }
};

void fetch(pl::OverlayLines& lines) {
    const pl::RemoteFetchInfo& info = FirebaseManager::LastFetch();
    if (info.lastFetchStatus == pl::FetchStatus::Success) {
        const std::time_t seconds = std::chrono::system_clock::to_time_t(info.fetchTime);
        std::tm utc{};
        gmtime_r(&seconds, &utc);
        // The formatted time takes eight characters and a terminator, so strftime has room to
        // spare.
        char time[16];
        std::strftime(time, sizeof time, "%H:%M:%S", &utc);
        lines.add("Fetch: Success at %s UTC", time);
    } else if (info.failureReason.empty()) {
        lines.add("Fetch: %s", pl::nameOf(info.lastFetchStatus));
    } else {
        lines.add("Fetch: %s (%s)", pl::nameOf(info.lastFetchStatus), info.failureReason.c_str());
    }
}
}  // namespace

void RemoteReport::Describe(pl::OverlayLines& lines) {
    lines.add("Firebase dependencies %s, values %s", FirebaseManager::hasInitialized ? "available" : "not available",
              FirebaseManager::isConfigReady ? "activated" : "not activated");
    fetch(lines);
    // Empty until the record has been read, so defaults are not shown as if they were in force.
    if (const auto source = AdsManager::RemoteSettingsSource()) {
        lines.add("%s (%s):", FirebaseManager::kAdsSettingsKey, NameOf(*source));
        FieldLines fields{lines};
        AdsManager::RemoteSettings().fields(fields);
    } else {
        lines.add("%s: not read yet", FirebaseManager::kAdsSettingsKey);
    }
    // Keys are padded to 20 characters and sources to 8; a longer key is not cut but pushes its
    // own row to the right.
    for (const auto& [key, served] : FirebaseManager::Served())
        lines.add("%-20s %-8s %s", key.c_str(), NameOf(served.source), served.value.c_str());
}
