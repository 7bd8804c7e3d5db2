#pragma once
// The consent steps of the ads start-up: gathering through the consent controller, then handing the
// stored facts to the services that need them (Adjust, Firebase Analytics, AppLovin MAX). The one place
// that reads the facts for the receivers. Main thread.
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class AdmobConsentController;

class ConsentApplier {
public:
    ConsentApplier() = delete;

    /// Starts a gathering and waits for it, unless one finished before (this launch or an earlier one).
    static pl::Routine Gather(pl::Ref<AdmobConsentController> controller, bool testAds, bool forFamily);
    /// Reads the stored facts once and hands them to Adjust, Firebase Analytics and MAX.
    static void Apply();
};
