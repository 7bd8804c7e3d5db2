#pragma once
// The consent controller on the ads manager's object, which keeps it across scene loads.
#include "content/data/ConsentControllerSettings.h"

class AdsManager;

namespace content {

void addConsentController(AdsManager& manager, const ConsentControllerSettings& settings);

}  // namespace content
