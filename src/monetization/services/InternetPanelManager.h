#pragma once
// The connectivity watch: decides when to look for the network and owns the no-internet popup, which it
// builds from a resource while the device is offline and removes once the network is back. The ads
// manager holds it and initialises it during its start-up.
#include <string>
#include <utility>

#include "monetization/services/PopupStatus.h"
#include "platform/core/Component.h"

class InternetPanelManager : public pl::Component {
public:
    /// The mode is given at creation: enabling already depends on it.
    explicit InternetPanelManager(PopupStatus visibility = PopupStatus::OnSceneChange,
                                  std::string path = "Prefabs/InternetPanel")
        : Visibility(visibility), resourcePath(std::move(path)) {}

    // Settings (scene).
    PopupStatus Visibility;
    std::string resourcePath;

    /// The popup while it exists.
    pl::Ref<pl::GameObject> Panel;

    /// OnUpdateLoop: adds the poller to this object (once), reporting to Hide. Otherwise nothing.
    void Initialize();
    /// OnSceneChange: the check after every change of the active scene.
    void ActiveSceneChanged();
    /// Online: removes the popup. Offline: builds it (kept across scene loads) unless one exists or the
    /// remote ShowInternetPopup is off.
    void Hide(bool internetStatus);

    void OnEnable() override;
    void OnDisable() override;

private:
    int sceneChangedListener_ = 0;  ///< 0 while not subscribed
};
