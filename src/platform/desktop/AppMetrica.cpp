#include "platform/services/AppMetrica.h"

#include "platform/desktop/AnalyticsLog.h"

namespace pl {

const char* nameOf(AppMetricaAdType type) {
    static constexpr const char* kNames[] = {"Native", "Banner",  "Rewarded", "Interstitial",
                                             "Mrec",   "AppOpen", "Other"};
    return kNames[static_cast<int>(type)];
}

void AppMetrica::reportEvent(std::string_view name, std::string_view paramsJson) {
    auto r = AnalyticsLog::record("appmetrica", "event");
    r["name"] = name;
    r["params"] = paramsJson;
    AnalyticsLog::append(r);
}

void AppMetrica::reportAdRevenue(const AppMetricaAdRevenue& revenue) {
    auto r = AnalyticsLog::record("appmetrica", "revenue");
    r["adRevenue"] = revenue.adRevenue;
    r["currency"] = revenue.currency;
    if (revenue.adType) r["adType"] = nameOf(*revenue.adType);
    if (revenue.adNetwork) r["adNetwork"] = *revenue.adNetwork;
    if (revenue.adUnitId) r["adUnitId"] = *revenue.adUnitId;
    if (revenue.adPlacementName) r["adPlacementName"] = *revenue.adPlacementName;
    AnalyticsLog::append(r);
}

void AppMetrica::reportError(std::string_view condition, std::string_view message) {
    auto r = AnalyticsLog::record("appmetrica", "error");
    r["condition"] = condition;
    r["message"] = message;
    AnalyticsLog::append(r);
}

}  // namespace pl
