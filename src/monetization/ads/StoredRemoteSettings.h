#pragma once
// The one shared remote settings record and its stored copy under "RemoteValues": loaded on first use
// (the stored text, else the defaults, which are then stored) and replaced by each successful fetch.
// Main thread.
#include <optional>

#include "monetization/ads/AdsRemoteSettings.h"
#include "monetization/services/RemoteValueSource.h"

class StoredRemoteSettings {
public:
    StoredRemoteSettings() = delete;

    static constexpr const char* kRemoteValuesKey = "RemoteValues";

    /// Every caller gets the same object; changes made through it are not stored.
    static AdsRemoteSettings& Get();
    /// Replaces the record's values (references stay valid) and stores them.
    static void Set(const AdsRemoteSettings& value);
    /// Where the record's values came from; null before its first use (this reads nothing in).
    static std::optional<RemoteValueSource> Source();
};
