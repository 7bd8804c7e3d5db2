#pragma once
// The ads facade. So far: the shared remote settings record.
#include "monetization/ads/AdsRemoteSettings.h"
#include "platform/core/Component.h"

class AdsManager : public pl::Component {
public:
    /// The shared record, loaded on first use from the stored "RemoteValues" (or the defaults, which are
    /// then stored). Every caller gets the same object; changes made through it are not stored.
    /// Main thread.
    static AdsRemoteSettings& RemoteSettings();
    /// Replaces the record's values (references stay valid) and stores them under "RemoteValues".
    static void SetRemoteSettings(const AdsRemoteSettings& value);

    static constexpr const char* kRemoteValuesKey = "RemoteValues";
};
