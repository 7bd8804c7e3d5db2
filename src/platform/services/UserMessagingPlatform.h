#pragma once
// The consent SDK (Google User Messaging Platform) as the game uses it: update the consent information,
// load and show the form if required, the privacy-options form, and the status. The form leaves
// "IABTCF_PurposeConsents" (text) and "IABTCF_gdprApplies" (integer) in the device's store, read back
// through purposeConsents() and gdprApplies(). Answers arrive on the SDK's thread.
// Desktop: the profile's "consent" section scripts the region, answers and delays; the status and the
// IABTCF values persist in the data directory, so an answered device is not asked again.
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pl {

enum class UmpConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* nameOf(UmpConsentStatus status);

struct UmpDebugSettings {
    bool geographyEea = false;  ///< count the device as in the EEA, if it is a test device
    std::vector<std::string> testDeviceHashedIds;
};

struct UmpRequestParameters {
    bool tagForUnderAgeOfConsent = false;
    std::optional<UmpDebugSettings> debugSettings;
};

struct UmpError {
    int code = 0;
    std::string message;
};

class UserMessagingPlatform {
public:
    using Done = std::function<void(std::optional<UmpError>)>;

    /// `done(error)` after the update latency; with no error, canRequestAds() says whether a form is due.
    static void requestConsentInfoUpdate(UmpRequestParameters parameters, Done done);
    static UmpConsentStatus consentStatus();
    /// Consent obtained, or not required.
    static bool canRequestAds();
    static bool privacyOptionsRequired();
    /// Shows the consent form when the status is Required; `dismissed(error)` when it goes away (at once
    /// when no form is required).
    static void loadAndShowConsentFormIfRequired(Done dismissed);
    static void showPrivacyOptionsForm(Done dismissed);

    /// What the last form left in the device's store; null before any.
    static std::optional<std::string> purposeConsents();
    static std::optional<int> gdprApplies();

    static constexpr const char* kPurposeConsentsKey = "IABTCF_PurposeConsents";
    static constexpr const char* kGdprAppliesKey = "IABTCF_gdprApplies";
    static constexpr const char* kStatusKey = "UMP_consentStatus";
};

}  // namespace pl
