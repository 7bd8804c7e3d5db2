#include "platform/services/WifiPicker.h"

#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/LazyServiceWorker.h"
#include "platform/desktop/SdkScreen.h"

namespace pl {
namespace {
constexpr const char* kService = "wifi";

LazyServiceWorker gWorker(kService);

void post(ServiceWorker::Job job) { gWorker.post(std::move(job)); }

const bool kRegistered = Reset::add([] {
    ServiceWorker::stopAll();
    gWorker.reset();
});
}  // namespace

std::optional<std::string> WifiPicker::open() {
    const WifiPickerScript s = DeviceProfile::current()->services.wifiPicker;
    auto r = AnalyticsLog::record(kService, "call", "openPicker");
    r["opened"] = s.outcome == FlowOutcome::Success;
    AnalyticsLog::append(r);
    if (s.outcome == FlowOutcome::Error) return "No activity found to handle the Wi-Fi picker.";
    CoverRequest cover;
    cover.kind = CoverKind::WifiPicker;
    cover.seconds = s.coverTime;
    coverApp(post, cover, {}, [] { AnalyticsLog::append(AnalyticsLog::record(kService, "event", "pickerClosed")); });
    return std::nullopt;
}

}  // namespace pl
