/*
 * Checks the settings panel: its sound and vibration toggles, its opening and closing, and its
 * privacy link. A press is followed from the panel method to the stored value, the sprite on the
 * button and the log lines. Stored settings, the log and the analytics records live outside the
 * panel, so tests prepare or clear them before the step they look at.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/feedback/SettingsPanel.h"
#include "game/flow/GameData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace {

class SettingsPanelTest : public pltest::EngineFixture {
protected:
    SettingsPanel& makePanel() {
        // The root starts inactive so that the toggles and the address are in place before
        // setActive(true) brings the panel to life. One frame then lets it show the stored
        // settings.
        pl::GameObject& root = pl::GameObject::createInactive("SettingsPanel");
        SettingsPanel& panel = root.addComponent<SettingsPanel>();
        panel._Vibration = toggle("Vibration", root);
        panel.Music = toggle("Sound", root);
        panel.PrivacyPolicy = "https://example.com/privacy";
        root.setActive(true);
        runFrames(1);
        return panel;
    }
    static BttonsOnOff toggle(const char* name, pl::GameObject& root) {
        pl::Image& image = pl::GameObject::create(name, &root.transform()).addComponent<pl::Image>();
        // The two states get different sprites, so that showsOn can tell them apart by comparing
        // pointers.
        return {&image, pl::SpriteFactory::circle(8), pl::SpriteFactory::ring(8, 2)};
    }
    static bool showsOn(const BttonsOnOff& b) { return b.btn->sprite() == b.OnState; }
    // Matches a whole line, not a part of one.
    static bool logged(const std::string& line) {
        const auto lines = pl::Log::recent();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

TEST_F(SettingsPanelTest, AFreshInstallShowsBothOnAndThePressesSwitchTheStoredSettings) {
    SettingsPanel& panel = makePanel();
    EXPECT_TRUE(showsOn(panel._Vibration));
    EXPECT_TRUE(showsOn(panel.Music));
    EXPECT_TRUE(logged("soundOn"));

    // Clearing the log first lets the next check compare the complete list of lines, and so catch
    // an extra or repeated one.
    pl::Log::clearRecent();
    panel.SoundBtn();
    // The fallback -1 separates a stored 0 from a key that was not written at all.
    EXPECT_EQ(pl::Prefs::getInt("SoundVolume", -1), 0);
    EXPECT_FALSE(showsOn(panel.Music));
    EXPECT_EQ(pl::Log::recent(), (std::vector<std::string>{"sound is 00", "soundOff"}));
    pl::Log::clearRecent();
    panel.SoundBtn();
    EXPECT_EQ(GameData::SoundVolume(), 1);
    EXPECT_TRUE(showsOn(panel.Music));
    EXPECT_EQ(pl::Log::recent(), (std::vector<std::string>{"sound is 1", "soundOn"}));

    panel.VibBtn();
    EXPECT_EQ(pl::Prefs::getInt("Vibration", -1), 0);
    EXPECT_FALSE(showsOn(panel._Vibration));
    panel.VibBtn();
    EXPECT_EQ(GameData::Vibration(), 1);
    EXPECT_TRUE(showsOn(panel._Vibration));
}

TEST_F(SettingsPanelTest, StoredValuesOtherThanOneShowOffAndAPressStoresOne) {
    // The values are stored before the panel is built, because it takes its first look from them.
    // A 2 is neither on nor off: it shows as off, and a press turns it into 1, not 0.
    pl::Prefs::setInt("Vibration", 2);
    pl::Prefs::setInt("SoundVolume", 2);
    SettingsPanel& panel = makePanel();
    EXPECT_FALSE(showsOn(panel._Vibration));
    EXPECT_FALSE(showsOn(panel.Music));
    panel.VibBtn();
    panel.SoundBtn();
    EXPECT_EQ(GameData::Vibration(), 1);
    EXPECT_EQ(GameData::SoundVolume(), 1);
    EXPECT_TRUE(showsOn(panel._Vibration));
    EXPECT_TRUE(showsOn(panel.Music));
}

TEST_F(SettingsPanelTest, ShowAndCloseSwitchThePanelAndOnlyWebAddressesAreOpened) {
    SettingsPanel& panel = makePanel();
    panel.close();
    EXPECT_FALSE(panel.gameObject().activeSelf());
    panel.showSettings();
    EXPECT_TRUE(panel.gameObject().activeSelf());
    panel.close();
    // Enable must reopen a closed panel just as showSettings does.
    panel.Enable();
    EXPECT_TRUE(panel.gameObject().activeSelf());

    panel.PrivacyPolicyLink();
    // The address is read at each press, so changing the field between two presses tests both
    // kinds of address on one panel.
    panel.PrivacyPolicy = "file:///etc/passwd";
    panel.PrivacyPolicyLink();
    EXPECT_TRUE(logged("PrivacyPolicy: cannot open file:///etc/passwd"));
    // Both requests are in the services log; headless, neither started an opener.
    std::vector<std::string> urls;
    // The service and name are tested first, so "launched" is read just from openURL records;
    // other records need not have that field.
    for (const auto& r : pl::AnalyticsLog::records())
        if (r["service"] == "browser" && r["name"] == "openURL" && !r["launched"].get<bool>())
            urls.push_back(r["url"].get<std::string>());
    // The refused address is recorded too, in the order of the presses.
    EXPECT_EQ(urls, (std::vector<std::string>{"https://example.com/privacy", "file:///etc/passwd"}));
}

}  // namespace
