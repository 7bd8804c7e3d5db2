/*
 * Carries the launch scene from its start to the advertising. Start goes straight on when the
 * acceptance is already stored; otherwise it builds the panel and returns, and a button press
 * later reaches Accept or VisitWebsite. Both routes meet in OnPolicyAccepted, which needs
 * AdsManager::Instance and Callback to be set.
 */
#include "monetization/consent/SplashManager.h"

#include "monetization/ads/AdsManager.h"
#include "monetization/consent/SplashCallback.h"
#include "monetization/consent/SplashPolicyPanel.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/MonetizationDebugger.h"
#include "monetization/services/MonetizationLogger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Template.h"
#include "platform/services/ServiceTimeline.h"

void SplashManager::Start() {
    if (AdConstants::PolicyAccepted()) return OnPolicyAccepted();
    const pl::InstantiateResult panel = pl::Templates::instantiate(resourcePath);
    if (!panel) {
        // Nothing starts without the user's acceptance.
        MonetizationLogger::LogError("Policy panel \"" + resourcePath + "\" : " + panel.error);
        return;
    }
    PolicyPanel = panel.object;
    auto* policyPanel = panel.object->getComponent<SplashPolicyPanel>();
    PL_FAIL_NULL(policyPanel);
    // The listeners run after Start has returned, so each tests this Ref at the press before
    // calling through it.
    const pl::Ref<SplashManager> self = this;
    policyPanel->SetListeners(
        [self] {
            if (self) self->Accept();
        },
        [self] {
            if (self) self->VisitWebsite();
        });
    // Reached only when the panel was built: a launch with the acceptance already stored creates
    // no debugger here.
    pl::GameObject::create(kDebuggerName).addComponent<MonetizationDebugger>();
}

void SplashManager::Accept() {
    // On the services timeline, so that what runs before and after the player's consent can be told apart.
    pl::ServiceTimeline::markAppEvent("policyAccepted");
    OnPolicyAccepted();
    AdConstants::AcceptPolicy();
    if (PolicyPanel) PolicyPanel->setActive(false);
}

void SplashManager::VisitWebsite() {
    PL_FAIL_NULL(AdsManager::Instance);
    AdsManager::Instance->VisitPrivacyPolicy();
}

void SplashManager::OnPolicyAccepted() {
    PL_FAIL_NULL(AdsManager::Instance, Callback);
    // Set before the networks initialise, so their start-up already finds the app-open choice in
    // place.
    AdsManager::Instance->SetAppOpenAutoShow(ShowAppopenOnLoad);
    AdsManager::Instance->Initialize_AdNetworks();
    Callback->OnPolicyAccepted();
}
