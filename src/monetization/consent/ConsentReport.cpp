/*
 * Keeps one short text for each receiver of consent data, replaced at every hand-over, and prints
 * these texts after the stored results and the raw consent values. One mutex guards all four
 * texts, because the hand-overs and the overlay may run on different threads. The texts are for
 * display and decide nothing in the consent flow.
 */
#include "monetization/consent/ConsentReport.h"

#include <mutex>

#include "monetization/consent/AdmobConsentController.h"
#include "monetization/consent/TcfPurposes.h"
#include "platform/core/Reset.h"

namespace {
constexpr const char* kNotSent = "not sent";

struct Receipts {
    std::string consentSdk = kNotSent, adjust = kNotSent, firebase = kNotSent, max = kNotSent;
};
std::mutex gMutex;
Receipts gReceipts;
const bool kConsentReportReset = pl::Reset::add([] {
    std::lock_guard lock(gMutex);
    // Assigning a fresh value runs the member initialisers, so each text returns to "not sent".
    gReceipts = {};
});

const char* oneZero(bool value) { return value ? "1" : "0"; }
const char* yesNo(bool value) { return value ? "true" : "false"; }
}  // namespace

void ConsentReport::SentToConsentSdk(const pl::UmpRequestParameters& p) {
    std::string text = std::string("under age ") + yesNo(p.tagForUnderAgeOfConsent);
    // Without debug settings the text ends after the under-age part. Of several test devices, the
    // first alone is shown.
    if (p.debugSettings)
        text += std::string(", debug geography EEA ") + yesNo(p.debugSettings->geographyEea) + ", test device " +
                (p.debugSettings->testDeviceHashedIds.empty() ? "none" : p.debugSettings->testDeviceHashedIds[0]);
    // The text is finished before the lock is taken, so other threads wait only for the move.
    std::lock_guard lock(gMutex);
    gReceipts.consentSdk = std::move(text);
}

void ConsentReport::SentToAdjust(bool eea, bool personalized) {
    std::string text = std::string("google_dma eea ") + oneZero(eea) + ", ad_personalization " + oneZero(personalized) +
                       ", ad_user_data " + oneZero(personalized);
    std::lock_guard lock(gMutex);
    gReceipts.adjust = std::move(text);
}

void ConsentReport::SentToFirebase(bool granted) {
    std::lock_guard lock(gMutex);
    gReceipts.firebase = granted ? "all four granted" : "all four denied";
}

void ConsentReport::SentToMax(bool consent) {
    std::lock_guard lock(gMutex);
    gReceipts.max = std::string("user consent ") + yesNo(consent);
}

void ConsentReport::Describe(pl::OverlayLines& lines) {
    lines.add("UMP_initializeAds %s, UMP_isPersonalized %s, UMP_isEurArea %s",
              oneZero(AdmobConsentController::CanInitializeAds()), oneZero(AdmobConsentController::isPersonalized()),
              oneZero(AdmobConsentController::isEurArea()));
    const auto purposes = pl::UserMessagingPlatform::purposeConsents();
    lines.add("IABTCF_PurposeConsents %s", purposes ? purposes->c_str() : "(none)");
    for (size_t i = 0; i < kTcfPurposes.size(); ++i) {
        // A missing or short text counts as "no" for the positions it lacks: "101" gives yes for
        // purposes 1 and 3, and no for purpose 2 and for everything from 4 on.
        const bool given = purposes && i < purposes->size() && (*purposes)[i] == '1';
        lines.add("%4zu %-4s %s", i + 1, given ? "yes" : "no", kTcfPurposes[i]);
    }
    // An absent value is shown as such here, whereas CheckPurposeConsent treats it like 0.
    if (const auto gdprApplies = pl::UserMessagingPlatform::gdprApplies())
        lines.add("IABTCF_gdprApplies %d", *gdprApplies);
    else
        lines.add("IABTCF_gdprApplies (none)");
    lines.add("Consent status %s", pl::nameOf(pl::UserMessagingPlatform::consentStatus()));
    // Held across all four lines because c_str() points into the shared texts; a hand-over
    // replacing one meanwhile would leave its pointer dangling.
    std::lock_guard lock(gMutex);
    lines.add("Consent SDK: %s", gReceipts.consentSdk.c_str());
    lines.add("Adjust: %s", gReceipts.adjust.c_str());
    lines.add("Firebase Analytics: %s", gReceipts.firebase.c_str());
    lines.add("AppLovin MAX: %s", gReceipts.max.c_str());
}
