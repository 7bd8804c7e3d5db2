#pragma once
// The privacy-options button of the settings panel: shown only when the consent SDK requires the entry
// point; it reopens the consent choices and hands the new ones to the services at once.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Button;
}

class ConsentPreferences : public pl::Component {
public:
    pl::Ref<pl::GameObject> LoadingPanel;  ///< (scene) shown while the form is prepared
    pl::Ref<pl::Button> SettingsBtn;       ///< (scene) opens the privacy options

    void Start() override;
    void SetActiveBtn();
    void OpenSettings();
};
