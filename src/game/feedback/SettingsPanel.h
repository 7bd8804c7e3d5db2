#pragma once
// The settings panel: vibration and sound toggles that switch the stored settings and show them with an
// on or off picture, and the privacy-policy link. The stored settings are its only state.
#include <string>

#include "game/feedback/BttonsOnOff.h"
#include "platform/core/Component.h"

class SettingsPanel final : public pl::Component {
public:
    BttonsOnOff _Vibration;
    BttonsOnOff Music;
    /// Address of the privacy policy page.
    std::string PrivacyPolicy;

    void showSettings();
    void Enable();
    void close();
    void VibBtn();
    void SoundBtn();
    void PrivacyPolicyLink();

    void Start() override;

private:
    void Refresh();
};
