/*
 * Adds up real frame time and compares the device's reachability with the last reported state.
 */
#include "monetization/services/CheckInternetOverTime.h"

#include <utility>

#include "monetization/services/AdConstants.h"
#include "platform/core/Time.h"

void CheckInternetOverTime::SetCallback(StatusChanged onStatusChange) { statusChanged = std::move(onStatusChange); }

void CheckInternetOverTime::Update() {
    timer += pl::Time::unscaledDeltaTime();
    if (timer <= 1) return;
    timer = 0;
    if (AdConstants::InternetAvailable() == status) return;
    status = AdConstants::InternetAvailable();
    // With no callback the status has still been updated, so a callback set later is not told of
    // this change.
    if (statusChanged) statusChanged(status);
}
