/*
 * Records each AdMob call and event in the services log and runs the delayed ones on one simulated
 * network, gNetwork. The app-wide flags are atomics because service jobs and the app's own calls
 * both touch them. Banner views and full-screen ads use the helpers in the admob namespace for
 * their log fields, error codes and paid values, and pass their events through deliver.
 */
#include "platform/services/AdMob.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/core/Reset.h"
#include "platform/desktop/AdMobNetwork.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/SimScreen.h"

namespace pl {
namespace {
SimulatedAdNetwork gNetwork("admob", &AdsScript::admob, "AdMob");
std::atomic<bool> gInitialized{false}, gUnderAge{false}, gOnMain{false};
ServiceEvent<AdMobAppState> gAppState;

void logAdMobSetting(const char* name, bool value) {
    auto r = gNetwork.record("call", name);
    r["value"] = value;
    AnalyticsLog::append(r);
}

const bool kAdMobReset = Reset::add([] {
    // Jobs are stopped before the flags are cleared, so a pending initialize cannot set
    // gInitialized again afterwards.
    ServiceWorker::stopAll();
    gNetwork.reset();
    gInitialized = false;
    gUnderAge = false;
    gOnMain = false;
    gAppState.clear();
});
}  // namespace

namespace admob {
SimulatedAdNetwork& network() { return gNetwork; }

void deliver(ServiceWorker::Job event) {
    // The flag is read when the event is delivered, so a change also applies to loads already
    // under way.
    if (gOnMain)
        ServiceWorker::postToMainThread(std::move(event));
    else
        event();
}

Json::Value extrasOf(const AdMobRequest& request) {
    Json::Value extras = Json::Value::object();
    for (const auto& [key, value] : request.extras) extras[key] = value;
    return extras;
}

AdMobError errorOf(AdLoadOutcome outcome) {
    if (outcome == AdLoadOutcome::NoFill) return {3, "No fill."};
    if (outcome == AdLoadOutcome::Offline) return {2, "Network error."};
    return {0, "Internal error."};
}

AdValue paidValue(AdKind kind, const std::string& unit, double revenueUsd) {
    // Rounded, not cut off, because a product such as 0.0125 * 1e6 may land just below 12500. Each
    // call also logs a paid event, so call it once per impression.
    const AdValue value{static_cast<int64_t>(std::llround(revenueUsd * 1e6)), "USD"};
    auto r = gNetwork.record("event", "paid");
    r["format"] = nameOf(kind);
    r["unit"] = unit;
    r["valueMicros"] = value.valueMicros;
    r["currencyCode"] = value.currencyCode;
    AnalyticsLog::append(r);
    return value;
}
}  // namespace admob

void AdMob::initialize(std::function<void()> done) {
    AnalyticsLog::append(gNetwork.record("call", "initialize"));
    gNetwork.post(
        [done = std::move(done)] {
            // Set before done runs, so isInitialized() is already true inside the callback.
            gInitialized = true;
            AnalyticsLog::append(gNetwork.record("event", "initializationComplete"));
            if (done) done();
        },
        gNetwork.initLatency());
}

bool AdMob::isInitialized() { return gInitialized; }

void AdMob::setTagForUnderAgeOfConsent(bool tagged) {
    logAdMobSetting("setTagForUnderAgeOfConsent", tagged);
    gUnderAge = tagged;
}

bool AdMob::tagForUnderAgeOfConsent() { return gUnderAge; }

void AdMob::setRaiseAdEventsOnMainThread(bool onMain) {
    logAdMobSetting("setRaiseAdEventsOnMainThread", onMain);
    gOnMain = onMain;
}

ServiceEvent<AdMobAppState>& AdMob::appStateChanged() { return gAppState; }

void AdMob::raiseAppState(AdMobAppState state) {
    auto r = gNetwork.record("event", "appStateChanged");
    r["state"] = state == AdMobAppState::Foreground ? "Foreground" : "Background";
    AnalyticsLog::append(r);
    gAppState.emit(state);
}

float AdMob::fullWidth() { return SimScreen::screenSizeDp().x; }

AdMobAdSize AdMob::anchoredAdaptiveBannerSize(float widthDp) {
    return {widthDp, SimScreen::adaptiveBannerHeightDp(widthDp)};
}

}  // namespace pl
