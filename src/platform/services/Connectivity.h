#pragma once
// The phone's network reachability as the operating system reports it. Contacts no server.
// Desktop: the device profile's connectivity schedule over real time since start.
#include "platform/core/Application.h"

namespace pl {

class Connectivity {
public:
    /// Main thread (reads the engine's real-time clock). Each check is a line of the services log.
    static NetworkReachability reachability();
};

}  // namespace pl
