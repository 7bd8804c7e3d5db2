#pragma once
// What both networks do when a loaded ad could not be shown: no cover comes and no close will, so the
// failure is logged, and a rewarded request it was serving (a rewarded ad, or an interstitial in its
// place) grants nothing: the pending reward is dropped, so no later close grants it, and the player is
// told. Main thread.
#include <string_view>

#include "monetization/services/AdTypes.h"

class AdShowFailure {
public:
    /// The rewarded button's answer when the ad it got could not be shown.
    static constexpr const char* kRewardedToast = "Sorry, the ad could not be shown!";

    /// `format` as the request asked for it: RewardedInt for an interstitial shown in place of a rewarded ad.
    static void Report(AdNetwork network, AdFormat format, std::string_view message);
};
