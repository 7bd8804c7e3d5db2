/*
 * Shows the stored vibration and sound settings and flips them on a press. Each toggle writes
 * GameData first and then calls Refresh, which reads the values back to choose both pictures, so
 * no second copy of the state is kept here.
 */
#include "game/feedback/SettingsPanel.h"

#include "game/flow/GameData.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/services/Browser.h"

void SettingsPanel::Start() { Refresh(); }

void SettingsPanel::Refresh() {
    PL_FAIL_NULL(_Vibration.btn, Music.btn);
    _Vibration.btn->setSprite(GameData::Vibration() == 1 ? _Vibration.OnState : _Vibration.OffState);
    // Exactly 1 counts as on, the same test SoundBtn uses to choose the next value.
    const bool soundOn = GameData::SoundVolume() == 1;
    Music.btn->setSprite(soundOn ? Music.OnState : Music.OffState);
    pl::Log::line(soundOn ? "soundOn" : "soundOff");
}

void SettingsPanel::showSettings() { gameObject().setActive(true); }
void SettingsPanel::Enable() { gameObject().setActive(true); }
void SettingsPanel::close() { gameObject().setActive(false); }

void SettingsPanel::VibBtn() {
    // A stored value other than 1 turns into 1.
    GameData::Vibration(GameData::Vibration() == 1 ? 0 : 1);
    Refresh();
}

void SettingsPanel::SoundBtn() {
    if (GameData::SoundVolume() == 1) {
        GameData::SoundVolume(0);
        pl::Log::line("sound is 0" + std::to_string(GameData::SoundVolume()));
    } else {
        GameData::SoundVolume(1);
        pl::Log::line("sound is 1");
    }
    Refresh();
}

void SettingsPanel::PrivacyPolicyLink() {
    if (!pl::Browser::openURL(PrivacyPolicy)) pl::Log::line("PrivacyPolicy: cannot open " + PrivacyPolicy);
}
