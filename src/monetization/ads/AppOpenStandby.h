#pragma once
// A one-time overlay at the first scene start of the process: the first touch after more than a second
// of real time removes it for good and cancels a pending show-on-load app-open ad.
#include "platform/core/Component.h"

class AppOpenStandby : public pl::Component {
public:
    /// The overlay is still to be shown in this process.
    static inline bool flag = true;
    /// Real seconds this overlay has been active (double, as every real-time wait counts).
    double timer = 0;

    static constexpr double kMinSeconds = 1;

    void Start() override;
    void Update() override;
};
