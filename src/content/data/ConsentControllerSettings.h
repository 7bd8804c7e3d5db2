#pragma once
// The values set on the consent controller of the ads manager's object.
#include <string>

#include "platform/json/SettingsFields.h"

namespace content {

struct ConsentControllerSettings {
    std::string TestDeviceID;  ///< empty: the controller's own
    float duration = 5;        ///< real seconds the consent update may take

    template <class V>
    void fields(V& v) {
        v("TestDeviceID", TestDeviceID);
        v("duration", duration, pl::Settings::Range{0.1, 120});
    }
};

}  // namespace content
