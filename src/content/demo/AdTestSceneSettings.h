#pragma once
// The values set on the ad test scene's objects, read strictly from its scene file.
#include <string>

#include "content/data/AdsSceneSettings.h"

namespace content {

struct AdTestSceneSettings {
    AdsSceneSettings Ads;
    std::string RewardedPlacement = "AdTest_Adapter";  ///< the rewarded button's placement name
    std::string RewardedMessage = "Reward granted";    ///< toast of the rewarded button's reward action
    /// What the scene hands SetAppOpenAutoShow before starting the networks, as a privacy acceptance does.
    bool AppOpenAutoShow = false;

    template <class V>
    void fields(V& v) {
        v("Ads", Ads);
        v("RewardedPlacement", RewardedPlacement);
        v("RewardedMessage", RewardedMessage);
        v("AppOpenAutoShow", AppOpenAutoShow);
    }
};

}  // namespace content
