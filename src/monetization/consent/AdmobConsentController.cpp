/*
 * Runs a consent gathering as a chain of SDK answers: an info update, then, unless ads may already
 * be requested, a form started from the main thread, then a purpose check. Each branch ends in
 * Complete, whose stored handler clears isLoading and records that ads may initialise.
 * WaitForConsentForm runs beside the chain, so it belongs after GatherConsent, and completes the
 * gathering itself on a time-out. The gathering's answers pass through answerTo, which drops them
 * once the controller has been destroyed.
 */
#include "monetization/consent/AdmobConsentController.h"

#include <charconv>
#include <utility>

#include "monetization/services/MonetizationLogger.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"
#include "platform/store/Prefs.h"

namespace {
const bool kAdmobConsentControllerReset = pl::Reset::add([] { AdmobConsentController::purposeChecks = 0; });
}  // namespace

AdmobConsentController::AdmobConsentController() : lifeline_(std::make_shared<Lifeline>()) { lifeline_->self = this; }

// Clearing self under the lock turns away answers not yet started; the wait then lets those
// already counted finish. It must not be reached from inside an answer on the same thread, since
// that answer's count could never fall.
void AdmobConsentController::OnDestroy() {
    std::unique_lock lock(lifeline_->mutex);
    lifeline_->self = nullptr;
    lifeline_->idle.wait(lock, [this] { return lifeline_->handling == 0; });
}

template <class Member>
pl::UserMessagingPlatform::Done AdmobConsentController::answerTo(std::shared_ptr<Lifeline> lifeline, Member member) {
    // The callback owns a share of the lifeline, so the mutex and count still exist when an answer
    // arrives after the controller is gone.
    return [lifeline = std::move(lifeline), member](std::optional<pl::UmpError> error) {
        AdmobConsentController* self = nullptr;
        {
            std::lock_guard lock(lifeline->mutex);
            if (!(self = lifeline->self)) return;
            ++lifeline->handling;
        }
        // The count falls in a destructor so that leaving the member by an exception also releases
        // a waiting OnDestroy.
        struct Done {
            Lifeline& lifeline;
            ~Done() {
                std::lock_guard lock(lifeline.mutex);
                --lifeline.handling;
                lifeline.idle.notify_all();
            }
        } done{*lifeline};
        (self->*member)(std::move(error));
    };
}

void AdmobConsentController::GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete) {
    // Set before the request, so the SDK's thread sees it when it answers.
    m_OnComplete = [this, onComplete = std::move(onComplete)](std::optional<std::string> error) {
        if (onComplete) onComplete(error);
        isLoading = false;
        SetCanInitializeAds(true);
    };
    // Raised before the request, because an answer may come before the call returns. Raised
    // afterwards, it could overwrite the false set on completion and leave the routine waiting for
    // a time-out.
    isLoading = true;
    pl::UserMessagingPlatform::requestConsentInfoUpdate(
        GetRequestParameters(debugConsent, targetUnderAge),
        answerTo(lifeline_, &AdmobConsentController::OnConsentInfoUpdated));
}

void AdmobConsentController::OnConsentInfoUpdated(std::optional<pl::UmpError> error) {
    if (error) return Fail("Consent UpdateError : " + error->message);
    if (pl::UserMessagingPlatform::canRequestAds()) return Complete(std::nullopt);
    // The form gets a full allowance of its own: if the update took 4 seconds, the form still has
    // 10, not the remaining 6.
    duration = kFormSeconds;
    timeout = 0;
    // The form-due handler and the form run on the main thread.
    const pl::Ref<AdmobConsentController> self = this;
    ThreadDispatcher::Enqueue([self] {
        if (self) self->ShowConsentForm();
    });
}

void AdmobConsentController::ShowConsentForm() {
    if (OnConsentFormDue) OnConsentFormDue();
    pl::UserMessagingPlatform::loadAndShowConsentFormIfRequired(
        answerTo(lifeline_, &AdmobConsentController::OnConsentFormDismissed));
}

void AdmobConsentController::OnConsentFormDismissed(std::optional<pl::UmpError> error) {
    if (error) {
        Fail("Consent ShowError : " + error->message);
    } else {
        // The new facts are stored before Complete clears isLoading, so code resumed by the
        // waiting routine reads this answer and not the previous one.
        CheckPurposeConsent();
        Complete(std::nullopt);
    }
    const pl::Ref<AdmobConsentController> self = this;
    // Queued after the results are stored, so the closing handler can rely on them; it runs after
    // a failed form too.
    ThreadDispatcher::Enqueue([self] {
        if (self && self->OnConsentFormClosed) self->OnConsentFormClosed();
    });
}

void AdmobConsentController::Fail(std::string error) {
    if (!pl::UserMessagingPlatform::canRequestAds()) StoreNotGathered();
    Complete(std::move(error));
}

void AdmobConsentController::StoreNotGathered() {
    SetIsEurArea(false);
    SetIsPersonalized(false);
}

void AdmobConsentController::Complete(std::optional<std::string> error) {
    if (m_OnComplete) m_OnComplete(std::move(error));
}

namespace {
std::string secondsText(double seconds) {
    char text[32];
    // Writes the shortest text that reads back as the same number, so 10.0 becomes "10". No
    // terminating zero is written, hence the explicit end.
    const auto end = std::to_chars(text, text + sizeof text, seconds).ptr;
    return {text, end};
}
}  // namespace

pl::Routine AdmobConsentController::WaitForConsentForm() {
    while (isLoading) {
        timeout.fetch_add(pl::Time::unscaledDeltaTime());
        const double limit = duration;
        // The limit itself still passes: with half-second frames and a limit of 5, the tenth step
        // reaches 5.0 and waits on, and the eleventh reaches 5.5 and times out.
        if (timeout > limit) {
            // The refusing values are stored before completion is announced. A form answered
            // successfully later still reaches OnConsentFormDismissed, whose purpose check
            // replaces them.
            StoreNotGathered();
            Complete("Consent Timeout : Failed to get consent info within " + secondsText(limit) + " seconds.");
            co_return;
        }
        co_await pl::Wait::frame();
    }
}

pl::UmpRequestParameters AdmobConsentController::GetRequestParameters(bool debugConsent, bool targetUnderAge) const {
    pl::UmpRequestParameters parameters;
    parameters.tagForUnderAgeOfConsent = targetUnderAge;
    if (debugConsent) parameters.debugSettings = GetDebugSettings();
    return parameters;
}

pl::UmpDebugSettings AdmobConsentController::GetDebugSettings() const {
    pl::UmpDebugSettings settings;
    settings.geographyEea = true;
    settings.testDeviceHashedIds = {TestDeviceID};
    return settings;
}

void AdmobConsentController::CheckPurposeConsent() {
    const std::string purposes = pl::UserMessagingPlatform::purposeConsents().value_or("");
    const int gdprApplies = pl::UserMessagingPlatform::gdprApplies().value_or(0);
    MonetizationLogger::Log("PurposeConsents = " + purposes + ", gdprApplies = " + std::to_string(gdprApplies));
    SetIsEurArea(gdprApplies == 1);
    // A shorter text cannot answer purpose 10 and counts as a refusal. The test also keeps the
    // indexing below in range, as purpose 10 reads index 9.
    if (purposes.size() < kPurposeTextMinLength) {
        SetIsPersonalized(false);
        ++purposeChecks;
        return;
    }
    std::string needed;
    // Purposes count from 1 and characters from 0. The text "1111001011" yields "1111111" and
    // allows personalised ads, although purposes 5, 6 and 8 are refused; a zero at any listed
    // position gives false.
    for (int purpose : kPurposes) needed += purposes[static_cast<size_t>(purpose - 1)];
    SetIsPersonalized(CompareStringWithChars("1111111", needed));
    // Raised after both facts are stored, so a reader that sees the new count also finds the new
    // facts.
    ++purposeChecks;
}

bool AdmobConsentController::CompareStringWithChars(std::string_view consent, std::string_view aquired) {
    if (consent.size() != aquired.size()) return false;
    for (size_t i = 0; i < consent.size(); ++i)
        if (consent[i] != aquired[i]) return false;
    return true;
}

// The callback uses only static functions and its own copy of the handler, so it needs no
// lifeline. The handler must not be empty, because it is called without a test.
void AdmobConsentController::ShowPrivacyOptionsForm(Completion onComplete) {
    pl::UserMessagingPlatform::showPrivacyOptionsForm(
        [onComplete = std::move(onComplete)](std::optional<pl::UmpError> error) {
            if (error) return onComplete(error->message);
            CheckPurposeConsent();
            onComplete(std::nullopt);
        });
}

bool AdmobConsentController::CanInitializeAds() { return pl::Prefs::getInt(kInitializeAdsKey, 0) == 1; }
void AdmobConsentController::SetCanInitializeAds(bool value) { pl::Prefs::setInt(kInitializeAdsKey, value ? 1 : 0); }
// A missing value reads as personalised, while the other two flags read as false when missing;
// callers must check CanInitializeAds to tell a stored answer from this default.
bool AdmobConsentController::isPersonalized() { return pl::Prefs::getInt(kPersonalizedKey, 1) == 1; }
void AdmobConsentController::SetIsPersonalized(bool value) { pl::Prefs::setInt(kPersonalizedKey, value ? 1 : 0); }
bool AdmobConsentController::isEurArea() { return pl::Prefs::getInt(kEurAreaKey, 0) == 1; }
void AdmobConsentController::SetIsEurArea(bool value) { pl::Prefs::setInt(kEurAreaKey, value ? 1 : 0); }
