#pragma once
// What the launch scene runs once the privacy policy is accepted.
#include "platform/core/Component.h"

class SplashCallback : public pl::Component {
public:
    virtual void OnPolicyAccepted() = 0;
};
