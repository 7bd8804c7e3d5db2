/*
 * Puts a consent controller on the ads manager's own object, fills it from the settings and stores
 * its address in the manager.
 */
#include "content/scene/ConsentObjects.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/consent/AdmobConsentController.h"
#include "platform/core/GameObject.h"

namespace content {

void addConsentController(AdsManager& manager, const ConsentControllerSettings& s) {
    auto& controller = manager.gameObject().addComponent<AdmobConsentController>();
    // An empty id leaves the component's own default.
    if (!s.TestDeviceID.empty()) controller.TestDeviceID = s.TestDeviceID;
    controller.duration = s.duration;
    manager.ConsentSettings = &controller;
}

}  // namespace content
