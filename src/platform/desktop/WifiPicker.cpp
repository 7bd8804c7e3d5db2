/*
 * Plays the Wi-Fi picker scripted in the current device profile: open() logs the call, then either
 * returns an error text or covers the app for the scripted time.
 */
#include "platform/services/WifiPicker.h"

#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/LazyServiceWorker.h"
#include "platform/desktop/SdkScreen.h"

namespace pl {
namespace {
constexpr const char* kWifiService = "wifi";

LazyServiceWorker gWifiWorker(kWifiService);

void postWifi(ServiceWorker::Job job) { gWifiWorker.post(std::move(job)); }

const bool kWifiPickerReset = Reset::add([] {
    ServiceWorker::stopAll();
    gWifiWorker.reset();
});
}  // namespace

std::optional<std::string> WifiPicker::open() {
    const WifiPickerScript s = DeviceProfile::current()->services.wifiPicker;
    auto r = AnalyticsLog::record(kWifiService, "call", "openPicker");
    // Logged before the error return, so a failed call leaves a record too. An empty return means
    // no error, not that "opened" was true.
    r["opened"] = s.outcome == FlowOutcome::Success;
    AnalyticsLog::append(r);
    if (s.outcome == FlowOutcome::Error) return "No activity found to handle the Wi-Fi picker.";
    CoverRequest cover;
    cover.kind = CoverKind::WifiPicker;
    cover.seconds = s.coverTime;
    // The closing record is built inside the callback, so it is made when that runs.
    coverApp(postWifi, cover, {}, [] { AnalyticsLog::append(AnalyticsLog::record(kWifiService, "event", "pickerClosed")); });
    return std::nullopt;
}

}  // namespace pl
