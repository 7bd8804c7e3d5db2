/*
 * Asks the current device profile whether it is online at this real time; online is reported as
 * local-area network.
 */
#include "platform/services/Connectivity.h"

#include "platform/core/Time.h"
#include "platform/services/DeviceProfile.h"

namespace pl {

NetworkReachability Connectivity::reachability() {
    return DeviceProfile::current()->onlineAt(Time::realtimeExact()) ? NetworkReachability::ViaLocalAreaNetwork
                                                                     : NetworkReachability::NotReachable;
}

}  // namespace pl
