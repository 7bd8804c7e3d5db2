/*
 * Shows or removes the no-internet popup from one of two sources, chosen by Visibility: a poller
 * added by Initialize, or a scene-change listener held between OnEnable and OnDisable. Both end in
 * Hide, which compares the reported state with Panel and so can be called repeatedly with the same
 * answer.
 */
#include "monetization/services/InternetPanelManager.h"

#include "monetization/ads/StoredRemoteSettings.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/CheckInternetOverTime.h"
#include "monetization/services/MonetizationLogger.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"

void InternetPanelManager::Initialize() {
    // One poller per watch, whoever initialises it.
    if (Visibility != PopupStatus::OnUpdateLoop || getComponent<CheckInternetOverTime>()) return;
    pl::Ref<InternetPanelManager> self = this;
    gameObject().addComponent<CheckInternetOverTime>().SetCallback([self](bool online) {
        if (self) self->Hide(online);
    });
}

void InternetPanelManager::OnEnable() {
    if (Visibility != PopupStatus::OnSceneChange) return;
    pl::Ref<InternetPanelManager> self = this;
    sceneChangedListener_ = pl::SceneManager::addActiveSceneChanged([self](pl::Scene&) {
        if (self) self->ActiveSceneChanged();
    });
}

void InternetPanelManager::OnDisable() {
    // Zero means no subscription, so disabling in another mode, or twice, removes nothing.
    if (sceneChangedListener_ == 0) return;
    pl::SceneManager::removeActiveSceneChanged(sceneChangedListener_);
    sceneChangedListener_ = 0;
}

void InternetPanelManager::ActiveSceneChanged() { Hide(AdConstants::InternetAvailable()); }

void InternetPanelManager::Hide(bool internetStatus) {
    if (internetStatus) {
        if (Panel) pl::destroy(Panel.get());
        // Emptied at once, because a Panel still set would stop the next offline report from
        // building a popup.
        Panel.reset();
        return;
    }
    // The remote switch is read at each offline report, so newly fetched settings count from the
    // next one.
    if (!StoredRemoteSettings::Get().ShowInternetPopup || Panel) return;
    const pl::InstantiateResult built = pl::Templates::instantiate(resourcePath);
    // A failed build leaves Panel empty, so a later offline report tries again.
    if (!built) {
        MonetizationLogger::LogError("InternetPanel : " + built.error);
        return;
    }
    Panel = built.object;
    Panel->dontDestroyOnLoad();
}
