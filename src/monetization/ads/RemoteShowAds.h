#pragma once
// Two remote on/off switches of full-screen ads, refreshed when created and at every level reset. Each
// switch's current value is the default of its next read, so a value once served holds.
#include <string>

#include "platform/core/Component.h"

class RemoteShowAds : public pl::Component {
public:
    /// The first one created; every reader goes through it.
    static inline pl::Ref<RemoteShowAds> instance;

    std::string keyShowAd;   ///< remote key of ShowAds (scene)
    std::string keyAppOpen;  ///< remote key of ShowAppOpen_AfterAd (scene)
    /// Master switch: off refuses interstitial, rewarded and app-open requests (not banners).
    bool ShowAds = true;
    /// On: a shown interstitial or rewarded ad leaves the app-open gate alone.
    bool ShowAppOpen_AfterAd = false;

    void Awake() override;
    void GetRemoteValuesBool();
};
