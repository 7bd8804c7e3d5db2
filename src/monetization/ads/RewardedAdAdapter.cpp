#include "monetization/ads/RewardedAdAdapter.h"

#include "monetization/ads/AdsManager.h"

void RewardedAdAdapter::CallRewardedAd() {
    const pl::Ref<RewardedAdAdapter> self = this;
    // The grant may come after the button's scene is gone.
    AdsManager::Instance->ShowRewarded(
        [self] {
            if (self) self->OnRewardComplete.invoke();
        },
        PlacementName);
}
