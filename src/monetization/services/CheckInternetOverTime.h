#pragma once
// Polls the device's reachability on real time (it keeps going while game time is frozen) and tells its
// callback whenever the answer changes: at most one query a second while nothing changes.
#include <functional>

#include "platform/core/Component.h"

class CheckInternetOverTime : public pl::Component {
public:
    using StatusChanged = std::function<void(bool online)>;

    /// Told the new connectivity whenever it changes.
    StatusChanged statusChanged;
    /// Real seconds since the last check; starting at -1 puts the first check two seconds in. Double, as
    /// every real-time wait counts: float sums of frame times drift.
    double timer = -1;
    /// The connectivity last reported; an offline device is reported at the first check.
    bool status = true;

    void SetCallback(StatusChanged onStatusChange);
    void Update() override;
};
