/*
 * Simulates a consent SDK from the profile's consent script. An info update works out the consent
 * status and stores it; a consent form opens only while that status is Required, so the update has
 * to come first. The form's answer is stored as purpose consents and an Obtained status. Results
 * reach the caller through a worker, each logged just before its callback runs. The status lives
 * in the device store, while the privacy-options and form-open flags are atomics cleared on reset.
 */
#include "platform/services/UserMessagingPlatform.h"

#include <algorithm>
#include <atomic>

#include "platform/core/Reset.h"
#include "platform/core/ServiceClock.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/DeviceStore.h"
#include "platform/desktop/LazyServiceWorker.h"
#include "platform/desktop/SdkScreen.h"

namespace pl {
namespace {
constexpr const char* kUmpService = "ump";
constexpr int kNetworkError = 2;  // the SDK's codes: 2 network, 5 form unavailable
constexpr int kFormError = 5;

LazyServiceWorker gUmpWorker(kUmpService);
// Written by the worker's job and read by callers, hence atomic. It is not stored, so it is false
// again after a reset until an update succeeds.
std::atomic<bool> gPrivacyOptionsRequired{false};
std::atomic<bool> gFormOpen{false};

void postUmp(ServiceWorker::Job job) { gUmpWorker.post(std::move(job)); }

const bool kUserMessagingPlatformReset = Reset::add([] {
    // The workers are dealt with before the flags are cleared, because their jobs write those same
    // flags.
    ServiceWorker::stopAll();
    gUmpWorker.reset();
    gPrivacyOptionsRequired = false;
    gFormOpen = false;
});

UmpConsentStatus storedStatus() {
    // A missing key reads as 0, and a stored value outside 0 to 3 becomes Unknown, which keeps the
    // cast and the index in nameOf within range.
    const int s = DeviceStore::getInt(UserMessagingPlatform::kStatusKey).value_or(0);
    return s >= 0 && s <= 3 ? static_cast<UmpConsentStatus>(s) : UmpConsentStatus::Unknown;
}

void logDone(const char* name, const std::optional<UmpError>& error) {
    auto r = AnalyticsLog::record(kUmpService, "event", name);
    // Success is logged as an explicit null, so the field is there either way.
    r["error"] = error ? Json::Value(error->message) : Json::Value(nullptr);
    AnalyticsLog::append(r);
}

bool countsAsEea(const ConsentScript& s, const UmpRequestParameters& p) {
    if (s.region == ConsentRegion::Eea) return true;
    // The debug geography counts only when this device's hash is among the listed test devices;
    // the setting alone changes nothing.
    if (!p.debugSettings || !p.debugSettings->geographyEea) return false;
    const auto& ids = p.debugSettings->testDeviceHashedIds;
    return std::find(ids.begin(), ids.end(), s.deviceHash) != ids.end();
}

// Runs on the worker: what the form leaves, by how it was answered.
void formAnswered(DialogAnswer answer, const ConsentScript& s, const UserMessagingPlatform::Done& dismissed) {
    // The scripted string sets how many purposes there are. From "1010", Consent stores "1111",
    // DoNotConsent stores "0000" and Scripted stores it unchanged.
    std::string purposes = s.purposeConsents;
    if (answer == DialogAnswer::Consent) std::fill(purposes.begin(), purposes.end(), '1');
    if (answer == DialogAnswer::DoNotConsent) std::fill(purposes.begin(), purposes.end(), '0');
    DeviceStore::setString(UserMessagingPlatform::kPurposeConsentsKey, purposes);
    DeviceStore::setInt(UserMessagingPlatform::kGdprAppliesKey, s.gdprApplies);
    // Obtained means the form was answered, not that consent was given, so canRequestAds is true
    // after a refusal too.
    DeviceStore::setInt(UserMessagingPlatform::kStatusKey, static_cast<int>(UmpConsentStatus::Obtained));
    // Cleared after the answer is stored and before the callback, which can then read the new
    // values and open another form.
    gFormOpen = false;
    logDone("formDismissed", std::nullopt);
    dismissed(std::nullopt);
}

void dismissSoon(UserMessagingPlatform::Done dismissed, std::optional<UmpError> error) {
    // Goes through the worker so that a form which does not open reports back the same way as one
    // that was answered.
    postUmp([dismissed = std::move(dismissed), error = std::move(error)] {
        logDone("formDismissed", error);
        dismissed(error);
    });
}

void showForm(DialogKind kind, const char* call, UserMessagingPlatform::Done dismissed) {
    AnalyticsLog::append(AnalyticsLog::record(kUmpService, "call", call));
    const ConsentScript s = DeviceProfile::current()->services.consent;
    // Nothing to ask counts as success: the callback gets no error. The privacy options form skips
    // this test and may open whatever the status.
    if (kind == DialogKind::ConsentForm && storedStatus() != UmpConsentStatus::Required)
        return dismissSoon(std::move(dismissed), std::nullopt);
    // Checked before gFormOpen is taken, so a scripted failure does not leave the flag set.
    if (!s.formError.empty()) return dismissSoon(std::move(dismissed), UmpError{kFormError, s.formError});
    // Tests and sets in one step, so of two threads asking together just one goes on. The refused
    // call leaves the flag alone, as it belongs to the open form.
    if (gFormOpen.exchange(true))
        return dismissSoon(std::move(dismissed), UmpError{kFormError, "A form is already showing."});
    DialogRequest request;
    request.kind = kind;
    request.answerAfter = s.timeOnForm;
    // The script is captured by value: the answer is judged by the one in force when the form was
    // requested, even if the profile changes meanwhile.
    showDialog(postUmp, request, [s, dismissed = std::move(dismissed)](DialogAnswer a) { formAnswered(a, s, dismissed); });
}
}  // namespace

const char* nameOf(UmpConsentStatus status) {
    static constexpr const char* kNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    return kNames[static_cast<int>(status)];
}

void UserMessagingPlatform::requestConsentInfoUpdate(UmpRequestParameters parameters, Done done) {
    auto r = AnalyticsLog::record(kUmpService, "call", "requestConsentInfoUpdate");
    r["tagForUnderAgeOfConsent"] = parameters.tagForUnderAgeOfConsent;
    r["debugGeographyEea"] = parameters.debugSettings && parameters.debugSettings->geographyEea;
    r["testDevices"] = parameters.debugSettings ? parameters.debugSettings->testDeviceHashedIds.size() : 0;
    AnalyticsLog::append(r);
    const auto profile = DeviceProfile::current();
    const ConsentScript s = profile->services.consent;
    // The call has been logged, but `done` is never called, so a caller that waits for it needs
    // its own timeout.
    if (s.update == ConsentUpdate::Silent) return;
    // Connectivity is taken at the time of the call, not when the answer arrives after
    // updateLatency.
    const bool online = profile->onlineAt(ServiceClock::now());
    gUmpWorker.post(
        [s, parameters = std::move(parameters), done = std::move(done), online] {
            std::optional<UmpError> error;
            // Being offline comes before a scripted error. Either one leaves the stored status and
            // the privacy flag as they were.
            if (!online)
                error = UmpError{kNetworkError, "No internet connection."};
            else if (s.update == ConsentUpdate::Error)
                error = UmpError{kNetworkError, s.updateError};
            if (!error) {
                const bool eea = countsAsEea(s, parameters);
                // An answer already obtained is kept, so later updates do not ask again. Otherwise
                // the status is set anew: Required for an EEA device with a form due, NotRequired
                // for an EEA device without one or for a device elsewhere.
                if (storedStatus() != UmpConsentStatus::Obtained)
                    DeviceStore::setInt(kStatusKey, static_cast<int>(eea && s.formDue ? UmpConsentStatus::Required
                                                                                      : UmpConsentStatus::NotRequired));
                gPrivacyOptionsRequired = eea && s.privacyOptionsRequired;
            }
            logDone("consentInfoUpdated", error);
            // Called last, so canRequestAds and privacyOptionsRequired already reflect this update
            // inside the callback.
            done(error);
        },
        s.updateLatency);
}

UmpConsentStatus UserMessagingPlatform::consentStatus() { return storedStatus(); }

bool UserMessagingPlatform::canRequestAds() {
    const UmpConsentStatus s = storedStatus();
    // Unknown and Required both refuse, so ads wait for a first successful update and for the
    // answer to any form it calls for.
    return s == UmpConsentStatus::Obtained || s == UmpConsentStatus::NotRequired;
}

bool UserMessagingPlatform::privacyOptionsRequired() { return gPrivacyOptionsRequired; }

void UserMessagingPlatform::loadAndShowConsentFormIfRequired(Done dismissed) {
    showForm(DialogKind::ConsentForm, "loadAndShowConsentFormIfRequired", std::move(dismissed));
}

void UserMessagingPlatform::showPrivacyOptionsForm(Done dismissed) {
    showForm(DialogKind::PrivacyOptionsForm, "showPrivacyOptionsForm", std::move(dismissed));
}

std::optional<std::string> UserMessagingPlatform::purposeConsents() {
    // This value and gdprApplies are written when a form is answered; an info update does not
    // touch them.
    return DeviceStore::getString(kPurposeConsentsKey);
}
std::optional<int> UserMessagingPlatform::gdprApplies() { return DeviceStore::getInt(kGdprAppliesKey); }

}  // namespace pl
