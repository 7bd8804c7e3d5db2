#pragma once
// Asks the consent SDK whether the user must be asked, shows its form when required, and keeps two facts
// derived from the IAB TCF values the form leaves (does the GDPR apply; may ads be personalised) in stored
// preferences. The SDK answers on its own thread: the finishing handler and the purpose check run there.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/UserMessagingPlatform.h"

class AdmobConsentController : public pl::Component {
public:
    /// Receives the error text; nullopt on success.
    using Completion = std::function<void(std::optional<std::string>)>;
    using Handler = std::function<void()>;

    static constexpr const char* kInitializeAdsKey = "UMP_initializeAds";
    static constexpr const char* kPersonalizedKey = "UMP_isPersonalized";
    static constexpr const char* kEurAreaKey = "UMP_isEurArea";
    /// Real seconds the update may take, and the form once one is due.
    static constexpr double kUpdateSeconds = 5;
    static constexpr double kFormSeconds = 10;
    /// Positions (from 1) of the IAB TCF purposes that personalised ads need: 1, 2, 3, 4, 7, 9, 10.
    static constexpr int kPurposes[] = {1, 2, 3, 4, 7, 9, 10};
    static constexpr int kPurposeTextMinLength = 10;

    // Settings (scene).
    std::string TestDeviceID = "6B1F0E3A9C2D4F578A0B1C2D3E4F5A6B_";  ///< test-device hash for debug consent
    /// Real seconds the current step may take. The SDK's thread restarts the clock (this and timeout)
    /// when a form is due while the routine reads it on the main thread.
    std::atomic<double> duration{kUpdateSeconds};

    // Run time.
    /// Real seconds waited in the current step. Double: float sums of 0.02 s frames pass 10 a frame early.
    std::atomic<double> timeout{0};
    std::atomic<bool> isLoading{false};
    Completion m_OnComplete;  ///< kept after it ran: a late answer runs it again
    /// Main thread, just before a consent form is loaded: its owner keeps app-open ads from opening over it.
    Handler OnConsentFormDue;
    /// Main thread, once the consent form has been dismissed (answered or failed).
    Handler OnConsentFormClosed;
    /// Purpose checks run in this launch: each one stored a newer answer. Any thread.
    static inline std::atomic<int> purposeChecks{0};

    /// Starts a gathering; `onComplete` first, then the finishing handler, when it ends in any way.
    void GatherConsent(bool debugConsent, bool targetUnderAge, Completion onComplete);
    /// One step per frame while loading: times the step out after `duration` real seconds.
    pl::Routine WaitForConsentForm();
    pl::UmpRequestParameters GetRequestParameters(bool debugConsent, bool targetUnderAge) const;
    pl::UmpDebugSettings GetDebugSettings() const;
    /// Stores isEurArea and isPersonalized from the IAB TCF values. Any thread.
    static void CheckPurposeConsent();
    /// Same length and equal character by character.
    static bool CompareStringWithChars(std::string_view consent, std::string_view aquired);
    /// What a gathering that got no answer leaves: not in the area, not personalised. Any thread.
    static void StoreNotGathered();
    /// The privacy-options form; `onComplete` gets the bare error message, or nullopt after a purpose check.
    void ShowPrivacyOptionsForm(Completion onComplete);

    // Stored results (any thread; written without forcing a save).
    static bool CanInitializeAds();
    static void SetCanInitializeAds(bool value);
    static bool isPersonalized();
    static void SetIsPersonalized(bool value);
    static bool isEurArea();
    static void SetIsEurArea(bool value);

    AdmobConsentController();
    void OnDestroy() override;

private:
    /// Lets the SDK's answers, late ones included, reach the controller while it lives, and nothing after:
    /// the controller's end waits for an answer being handled. No lock is held while one is handled.
    struct Lifeline {
        std::mutex mutex;
        std::condition_variable idle;
        AdmobConsentController* self = nullptr;
        int handling = 0;
    };
    template <class Member>
    static pl::UserMessagingPlatform::Done answerTo(std::shared_ptr<Lifeline> lifeline, Member member);

    void OnConsentInfoUpdated(std::optional<pl::UmpError> error);
    /// Main thread: the app-open switch off, then the form.
    void ShowConsentForm();
    void OnConsentFormDismissed(std::optional<pl::UmpError> error);
    /// A failed update or form: consent that could not be gathered is not consent, unless the SDK
    /// holds an earlier answer (the results stored with it stay).
    void Fail(std::string error);
    void Complete(std::optional<std::string> error);

    std::shared_ptr<Lifeline> lifeline_;
};
