/*
 * Forwards the platform-neutral timeline calls to the desktop analytics log, so app events and the
 * simulated services' records end up in the same log.
 */
#include "platform/services/ServiceTimeline.h"

#include "platform/desktop/AnalyticsLog.h"

namespace pl {

void ServiceTimeline::markAppEvent(std::string_view name) { AnalyticsLog::append(AnalyticsLog::record("app", "event", name)); }

Json::Value ServiceTimeline::record(std::string_view service, std::string_view kind, std::string_view name) {
    return AnalyticsLog::record(service, kind, name);
}

void ServiceTimeline::append(const Json::Value& record) { AnalyticsLog::append(record); }

}  // namespace pl
