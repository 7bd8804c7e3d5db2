/*
 * Passes a button press on to the ads manager's privacy-policy call.
 */
#include "monetization/consent/PrivacyPolicyBtn.h"

#include "monetization/ads/AdsManager.h"
#include "platform/core/Guard.h"

void PrivacyPolicyBtn::VisitWebsite() {
    PL_FAIL_NULL(AdsManager::Instance);
    AdsManager::Instance->VisitPrivacyPolicy();
}
