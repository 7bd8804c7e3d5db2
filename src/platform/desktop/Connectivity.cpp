#include "platform/services/Connectivity.h"

#include "platform/core/Time.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"

namespace pl {

NetworkReachability Connectivity::reachability() {
    const bool online = DeviceProfile::current()->onlineAt(Time::realtimeExact());
    Json::Value line = AnalyticsLog::record("connectivity", "call", "reachability");
    line["online"] = online;
    AnalyticsLog::append(line);
    return online ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

}  // namespace pl
