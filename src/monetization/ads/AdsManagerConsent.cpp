// The consent steps of the ads manager's start-up, in their simplest form until the consent controller
// takes them over: no waiting, and the stored consent facts handed on.
#include "monetization/ads/AdsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "platform/services/Adjust.h"
#include "platform/services/AppLovinMax.h"
#include "platform/store/Prefs.h"

pl::Routine AdsManager::Gather_Consent() { co_return; }

void AdsManager::ApplyConsentSettings() {
    const bool isEurArea = pl::Prefs::getInt("UMP_isEurArea", 0) == 1;
    const bool isPersonalized = pl::Prefs::getInt("UMP_isPersonalized", 1) == 1;
    pl::AdjustThirdPartySharing sharing;
    sharing.addGranularOption("google_dma", "eea", isEurArea ? "1" : "0");
    sharing.addGranularOption("google_dma", "ad_personalization", isPersonalized ? "1" : "0");
    sharing.addGranularOption("google_dma", "ad_user_data", isPersonalized ? "1" : "0");
    pl::Adjust::trackThirdPartySharing(sharing);
    FirebaseManager::UpdateConsentStatus();
    pl::AppLovinMax::setHasUserConsent(isPersonalized);
    MonetizationLogger::Log("Applying Consent Settings.");
}
