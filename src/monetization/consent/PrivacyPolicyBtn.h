#pragma once
// A button's action that opens the privacy-policy page.
#include "platform/core/Component.h"

class PrivacyPolicyBtn : public pl::Component {
public:
    void VisitWebsite();
};
