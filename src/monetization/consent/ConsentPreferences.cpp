/*
 * Shows or hides the privacy-options button and runs one visit to the form. OpenSettings raises
 * the loading panel and the pending flag, then opens the form through the ads manager's consent
 * controller. The form's callback queues the clean-up on the main thread, where the flag is
 * lowered on success and on failure alike.
 */
#include "monetization/consent/ConsentPreferences.h"

#include <optional>
#include <string>

#include "monetization/ads/AdsManager.h"
#include "monetization/consent/AdmobConsentController.h"
#include "monetization/consent/ConsentApplier.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/OwnScreens.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/services/UserMessagingPlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

void ConsentPreferences::Start() { SetActiveBtn(); }

void ConsentPreferences::SetActiveBtn() {
    PL_FAIL_NULL(SettingsBtn);
    SettingsBtn->gameObject().setActive(pl::UserMessagingPlatform::privacyOptionsRequired());
}

void ConsentPreferences::OpenSettings() {
    PL_FAIL_NULL(LoadingPanel, AdsManager::Instance);
    // A separate step, because it reads through the manager that the line above has tested.
    PL_FAIL_NULL(AdsManager::Instance->ConsentSettings);
    LoadingPanel->setActive(true);
    ConsentApplier::AnswerDue();
    OwnScreens::Opening();
    const pl::Ref<ConsentPreferences> self = this;
    AdsManager::Instance->ConsentSettings->ShowPrivacyOptionsForm([self](std::optional<std::string> error) {
        ThreadDispatcher::Enqueue([self, error] {
            // The choices reach the receivers before any full-screen ad may show again.
            if (error) OwnScreens::NotOpened();
            if (!error) AdsManager::ApplyConsentSettings();
            ConsentApplier::AnswerHandled();
            // The panel may have been destroyed while the form was open. The shared steps come
            // before this test so that the pending flag is lowered even then.
            if (!self || !self->LoadingPanel) return;
            self->LoadingPanel->setActive(false);
            self->SetActiveBtn();
            if (error) MonetizationLogger::LogError("Failed to show privacy options with error : " + *error);
        });
    });
}
