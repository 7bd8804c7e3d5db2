#pragma once
// A button's way to a rewarded ad: asks the ads manager for one under the scene's placement name and runs
// the scene's reward actions when the manager grants it. Main thread.
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/UiEvent.h"

class RewardedAdAdapter : public pl::Component {
public:
    std::string PlacementName;     ///< (scene) reported with the rewarded ad
    pl::UiEvent OnRewardComplete;  ///< (scene) run when the reward is granted

    /// Bound to a button. No connectivity, no ready ad and the network choice are the manager's.
    void CallRewardedAd();
};
