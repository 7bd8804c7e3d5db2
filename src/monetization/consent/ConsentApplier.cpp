/*
 * Carries the stored consent facts from the controller to the services that act on them. Gather
 * starts the controller and may wait for it; Apply sends the facts and remembers both what it sent
 * and how many purpose checks had been run. ApplyLateAnswer compares that count with the current
 * one to decide whether to send again. The pending flag is independent of this: callers raise and
 * lower it around a form.
 */
#include "monetization/consent/ConsentApplier.h"

#include <optional>
#include <string>

#include "monetization/consent/AdmobConsentController.h"
#include "monetization/consent/ConsentReport.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/services/Adjust.h"
#include "platform/core/Reset.h"
#include "platform/services/AppLovinMax.h"
#include "platform/services/UserMessagingPlatform.h"

namespace {
std::optional<ConsentApplier::Sent> gSent;
int gAppliedPurposeChecks = 0;  // the controller's purpose checks that Apply had seen
bool gAnswerPending = false;
const bool kConsentApplierReset = pl::Reset::add([] {
    gSent.reset();
    gAppliedPurposeChecks = 0;
    gAnswerPending = false;
});

// Any thread: the log line is written on the main thread.
void ConsentGathered(std::optional<std::string> error) {
    ThreadDispatcher::Enqueue([error = std::move(error)] {
        if (error)
            MonetizationLogger::LogError(*error);
        else
            MonetizationLogger::Log(std::string("Consent is gathered with status : ") +
                                    pl::nameOf(pl::UserMessagingPlatform::consentStatus()));
    });
}
}  // namespace

pl::Routine ConsentApplier::Gather(pl::Ref<AdmobConsentController> controller, bool testAds, bool forFamily) {
    if (!controller) {
        // A scene without one: the stored consent facts serve as they are.
        MonetizationLogger::LogError("No consent controller : consent is not gathered");
        co_return;
    }
    ConsentReport::SentToConsentSdk(controller->GetRequestParameters(testAds, forFamily));
    controller->GatherConsent(testAds, forFamily, &ConsentGathered);
    // An earlier completed gathering left this flag set, so the caller goes on with the stored
    // facts while the new request is still running. An answer it brings can be handed on later
    // through ApplyLateAnswer.
    if (AdmobConsentController::CanInitializeAds()) co_return;
    co_await controller->WaitForConsentForm();
}

void ConsentApplier::Apply() {
    // Read before the facts. If a check finishes in between, the remembered count lags and
    // ApplyLateAnswer sends once more; read last, the count could cover an answer whose facts were
    // never sent.
    gAppliedPurposeChecks = AdmobConsentController::purposeChecks;
    const bool isEurArea = AdmobConsentController::isEurArea();
    const bool isPersonalized = AdmobConsentController::isPersonalized();
    const char* personalization = isPersonalized ? "1" : "0";
    pl::AdjustThirdPartySharing sharing;  // the overall sharing flag stays unset
    sharing.addGranularOption("google_dma", "eea", isEurArea ? "1" : "0");
    sharing.addGranularOption("google_dma", "ad_personalization", personalization);
    sharing.addGranularOption("google_dma", "ad_user_data", personalization);
    pl::Adjust::trackThirdPartySharing(sharing);
    ConsentReport::SentToAdjust(isEurArea, isPersonalized);
    FirebaseManager::UpdateConsentStatus(isPersonalized);
    pl::AppLovinMax::setHasUserConsent(isPersonalized);
    ConsentReport::SentToMax(isPersonalized);
    gSent = Sent{isEurArea, isPersonalized};
    MonetizationLogger::Log("Applying Consent Settings.");
}

bool ConsentApplier::StartupConsent() {
    // Both tests are needed: before any gathering has finished, isPersonalized reads true by
    // default, and only the first test keeps consent denied.
    return AdmobConsentController::CanInitializeAds() && AdmobConsentController::isPersonalized();
}

std::optional<ConsentApplier::Sent> ConsentApplier::LastSent() { return gSent; }

void ConsentApplier::AnswerDue() { gAnswerPending = true; }
void ConsentApplier::AnswerHandled() { gAnswerPending = false; }
bool ConsentApplier::AnswerPending() { return gAnswerPending; }

// A purpose check, not a closed form, marks a new answer. With one check seen by Apply and one
// now, nothing is sent; with two now, Apply runs again and remembers two.
void ConsentApplier::ApplyLateAnswer() {
    // Before the start-up's own Apply, that one hands the answer on.
    if (gSent && gAppliedPurposeChecks != AdmobConsentController::purposeChecks) Apply();
}
