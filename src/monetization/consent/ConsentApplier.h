#pragma once
// The consent steps of the ads start-up: gathering through the consent controller, then handing the
// stored facts to the services that need them (Adjust, Firebase Analytics, AppLovin MAX). The one place
// that reads the facts for the receivers, and that knows what they were sent in this launch. A consent
// form's answer reaches them when the form closes, and no full-screen ad shows while one is awaited.
// Main thread.
#include <optional>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class AdmobConsentController;

class ConsentApplier {
public:
    ConsentApplier() = delete;

    /// What the receivers were last handed in this launch.
    struct Sent {
        bool isEurArea = false;
        bool isPersonalized = false;
    };

    /// Starts a gathering and waits for it, unless one finished before (this launch or an earlier one).
    static pl::Routine Gather(pl::Ref<AdmobConsentController> controller, bool testAds, bool forFamily);
    /// Reads the stored facts once and hands them to Adjust, Firebase Analytics and MAX.
    static void Apply();
    /// The consent Firebase's start-up hands on before Apply has run: the stored answer when a gathering
    /// finished in an earlier launch, else denied (nothing is granted before it is).
    static bool StartupConsent();
    /// Null until Apply has run in this launch.
    static std::optional<Sent> LastSent();

    /// A consent or privacy-options form is about to show: full-screen ads wait for its answer.
    static void AnswerDue();
    /// Its answer has been handled (applied, or the form failed).
    static void AnswerHandled();
    static bool AnswerPending();
    /// A consent form closed after the start-up applied consent: a newer answer it stored is applied now.
    static void ApplyLateAnswer();
};
