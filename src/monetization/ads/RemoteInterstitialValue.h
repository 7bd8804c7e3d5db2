#pragma once
// The remote table of interstitial delays by level: at every level reset the served table replaces the
// current one and the row for the current level sets the interstitial gap (in memory only). The table's
// variant name is reported once per process.
#include <string>

#include "monetization/ads/AdTimerValue.h"
#include "platform/core/Component.h"

class RemoteInterstitialValue : public pl::Component {
public:
    /// The first one created.
    static inline pl::Ref<RemoteInterstitialValue> instance;
    /// The variant name is still to be reported in this process.
    static inline bool onetime = true;

    /// The current table; the scene sets its first rows.
    AdTimerValue _AdTimerValue;
    std::string key = "AdTimer";
    /// The current table's text before the last refresh: the default offered to remote configuration.
    std::string json;
    /// The text the last refresh obtained.
    std::string DownloadedJson;

    void Awake() override;
    /// `levelNo`: the stored level number (the game owns it; this layer sits below the game).
    void UpdateRemoteInterstitialValue(int levelNo);
};
