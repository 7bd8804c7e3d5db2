/*
 * Writes Adjust ad revenue and third-party sharing choices to the services log, leaving out the
 * optional fields that are not set.
 */
#include "platform/services/Adjust.h"

#include "platform/desktop/AnalyticsLog.h"

namespace pl {

void Adjust::trackAdRevenue(const AdjustAdRevenue& revenue) {
    auto r = AnalyticsLog::record("adjust", "revenue");
    r["source"] = revenue.source;
    r["revenue"] = revenue.revenue;
    r["currency"] = revenue.currency;
    if (revenue.adRevenueNetwork) r["adRevenueNetwork"] = *revenue.adRevenueNetwork;
    if (revenue.adRevenueUnit) r["adRevenueUnit"] = *revenue.adRevenueUnit;
    AnalyticsLog::append(r);
}

void Adjust::trackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    auto r = AnalyticsLog::record("adjust", "sharing");
    if (sharing.enabled) r["enabled"] = *sharing.enabled;
    auto options = Json::Value::object();
    // Grouped by partner: keys a and b of partner P become {P: {a: ..., b: ...}}. A repeated key
    // keeps its last value.
    for (const auto& o : sharing.granularOptions) options[o.partner][o.key] = o.value;
    r["granularOptions"] = options;
    AnalyticsLog::append(r);
}

}  // namespace pl
