/*
 * Logs the failure under its network and format, then, for the two rewarded formats only, clears
 * the pending reward and shows the toast.
 */
#include "monetization/ads/AdShowFailure.h"

#include <string>

#include "monetization/ads/AdsManager.h"
#include "monetization/services/MobileToast.h"
#include "monetization/services/MonetizationLogger.h"

void AdShowFailure::Report(AdNetwork network, AdFormat format, std::string_view message) {
    MonetizationLogger::LogError(std::string(NameOf(network)) + " " + NameOf(format) +
                                 " failed to show: " + std::string(message));
    if (format != AdFormat::Rewarded && format != AdFormat::RewardedInt) return;
    // Without a manager there is no reward to drop, but the toast still appears.
    if (AdsManager::Instance) AdsManager::Instance->OnRewardComplete = nullptr;
    MobileToast::Show(kRewardedToast, true);
}
