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
const bool kRegistered = pl::Reset::add([] {
    std::lock_guard lock(gMutex);
    gReceipts = {};
});

const char* oneZero(bool value) { return value ? "1" : "0"; }
const char* yesNo(bool value) { return value ? "true" : "false"; }
}  // namespace

void ConsentReport::SentToConsentSdk(const pl::UmpRequestParameters& p) {
    std::string text = std::string("under age ") + yesNo(p.tagForUnderAgeOfConsent);
    if (p.debugSettings)
        text += std::string(", debug geography EEA ") + yesNo(p.debugSettings->geographyEea) + ", test device " +
                (p.debugSettings->testDeviceHashedIds.empty() ? "none" : p.debugSettings->testDeviceHashedIds[0]);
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

void ConsentReport::Describe(std::vector<std::string>& lines) {
    lines.push_back(std::string("UMP_initializeAds ") + oneZero(AdmobConsentController::CanInitializeAds()) +
                    ", UMP_isPersonalized " + oneZero(AdmobConsentController::isPersonalized()) + ", UMP_isEurArea " +
                    oneZero(AdmobConsentController::isEurArea()));
    const auto purposes = pl::UserMessagingPlatform::purposeConsents();
    lines.push_back("IABTCF_PurposeConsents " + purposes.value_or("(none)"));
    for (size_t i = 0; i < kTcfPurposes.size(); ++i) {
        const bool given = purposes && i < purposes->size() && (*purposes)[i] == '1';
        const std::string number = std::to_string(i + 1);
        lines.push_back(std::string(4 - number.size(), ' ') + number + (given ? " yes  " : " no   ") + kTcfPurposes[i]);
    }
    const auto gdprApplies = pl::UserMessagingPlatform::gdprApplies();
    lines.push_back("IABTCF_gdprApplies " + (gdprApplies ? std::to_string(*gdprApplies) : std::string("(none)")));
    lines.push_back(std::string("Consent status ") + pl::nameOf(pl::UserMessagingPlatform::consentStatus()));
    std::lock_guard lock(gMutex);
    lines.push_back("Consent SDK: " + gReceipts.consentSdk);
    lines.push_back("Adjust: " + gReceipts.adjust);
    lines.push_back("Firebase Analytics: " + gReceipts.firebase);
    lines.push_back("AppLovin MAX: " + gReceipts.max);
}
