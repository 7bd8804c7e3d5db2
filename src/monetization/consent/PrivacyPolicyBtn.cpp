#include "monetization/consent/PrivacyPolicyBtn.h"

#include "monetization/ads/AdsManager.h"

void PrivacyPolicyBtn::VisitWebsite() { AdsManager::Instance->VisitPrivacyPolicy(); }
