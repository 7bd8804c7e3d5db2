#include "platform/services/ServiceTimeline.h"

#include "platform/desktop/AnalyticsLog.h"

namespace pl {

void ServiceTimeline::markAppEvent(std::string_view name) { AnalyticsLog::append(AnalyticsLog::record("app", "event", name)); }

}  // namespace pl
