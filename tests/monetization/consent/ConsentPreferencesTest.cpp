/*
 * Checks the privacy-options button of the settings panel and the component that switches off a
 * spare event system. The button depends on results stored by the start-up's consent step, so the
 * tests gather consent first and build the button afterwards. Opening the options shows a loading
 * panel until the form closes. New choices are then applied at once, while an error is only
 * logged.
 */
#include <gtest/gtest.h>

#include "ConsentFixture.h"
#include "monetization/consent/ConsentPreferences.h"
#include "monetization/consent/EventSystemEnabler.h"
#include "platform/services/AppLovinMax.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace {

class ConsentPreferencesTest : public pltest::ConsentFixture {
protected:
    /// The privacy-options button and its loading panel, as the settings panel carries them.
    void buildButton() {
        // Held inactive while the button and loading panel are attached, so the component does not
        // start without them.
        pl::GameObject& holder = pl::GameObject::createInactive("ConsentPreferences");
        preferences = &holder.addComponent<ConsentPreferences>();
        preferences->SettingsBtn =
            &pl::GameObject::create("PrivacyOptions", &holder.transform()).addComponent<pl::Button>();
        preferences->LoadingPanel = &pl::GameObject::create("Loading", &holder.transform());
        preferences->LoadingPanel->setActive(false);
        holder.setActive(true);
        // The component gets its first frame here, so buttonShown can be asked straight away.
        runFrames(1);
    }
    // Reads the button's own active state, which does not depend on whether its parents are
    // active.
    bool buttonShown() const { return preferences->SettingsBtn->gameObject().activeSelf(); }
    /// The consent step of the start-up, to its end.
    void gather() {
        auto& step = startConsentStep();
        // A failed ASSERT leaves only this helper; the calling test records the failure and goes
        // on.
        ASSERT_TRUE(runUntil([&] { return step.done; }));
        runFrames(1);
    }

    pl::Ref<ConsentPreferences> preferences;
};

TEST_F(ConsentPreferencesTest, OutsideTheAreaTheButtonStaysHidden) {
    // Without a region set the profile is outside the area, so the stored result gives the button
    // no reason to appear.
    gather();
    buildButton();
    EXPECT_FALSE(buttonShown());
}

TEST_F(ConsentPreferencesTest, NewChoicesReachAdjustFirebaseAndMaxAtOnceWhenTheFormCloses) {
    inEea("11111111111", 0.5);
    gather();
    buildButton();
    ASSERT_TRUE(buttonShown());
    EXPECT_TRUE(pl::AppLovinMax::hasUserConsent());

    // Changes the scripted answer after the start-up has used the first one, so the two forms give
    // different results.
    inEea("11111101111", 0.5);  // this time purpose 7 is refused
    preferences->OpenSettings();
    runFrames(1);
    // The form stays open for half a second, so one frame after the press the loading panel must
    // be up.
    EXPECT_TRUE(preferences->LoadingPanel->activeSelf());
    ASSERT_TRUE(runUntil([&] { return !preferences->LoadingPanel->activeSelf(); }));
    EXPECT_TRUE(buttonShown());
    EXPECT_EQ(pl::Prefs::getInt(AdmobConsentController::kPersonalizedKey), 0);
    // The first record comes from the start-up and the second from closing the form, without a
    // relaunch in between.
    EXPECT_EQ(adjustSent(), (std::vector<std::string>{"1 1 1", "1 0 0"}));
    EXPECT_FALSE(pl::AppLovinMax::hasUserConsent());
}

TEST_F(ConsentPreferencesTest, AFormErrorIsLoggedAndNothingIsReapplied) {
    inEea("11111111111", 0.5);
    gather();
    buildButton();
    // Set only after gathering, so that the start-up's own form succeeds and the error hits the
    // options form alone.
    useProfile([](pl::DeviceProfile& p) { p.services.consent.formError = "Form unavailable"; });
    preferences->OpenSettings();
    ASSERT_TRUE(runUntil([&] { return !preferences->LoadingPanel->activeSelf(); }));
    EXPECT_EQ(linesStartingWith("Failed"),
              std::vector<std::string>{"E/Failed to show privacy options with error : Form unavailable"});
    // The single record is the one the start-up sent; the failed form added none.
    EXPECT_EQ(adjustSent().size(), 1u);
}

TEST_F(ConsentPreferencesTest, APanelsOwnEventSystemStandsDownOnlyWhenTheSceneHasOne) {
    for (const bool sceneHasOne : {true, false}) {
        pl::GameObject* existing = nullptr;
        // The scene's event system has to exist before the panel is activated, because the panel's
        // check runs during activation.
        if (sceneHasOne) (existing = &pl::GameObject::create("EventSystem"))->addComponent<pl::EventSystem>();
        pl::GameObject& panel = pl::GameObject::createInactive("Panel");
        auto& own = panel.addComponent<pl::EventSystem>();
        panel.addComponent<EventSystemEnabler>().m_EventSystem = &own;
        panel.setActive(true);
        // Checked with no frame run in between, so the panel's own system must give way during
        // setActive itself.
        EXPECT_EQ(own.enabled(), !sceneHasOne) << sceneHasOne;
        EXPECT_TRUE(pl::EventSystem::current()) << sceneHasOne;
        // Both objects are destroyed immediately, so the second pass begins without an event
        // system left over from the first.
        pl::destroyImmediate(&panel);
        if (existing) pl::destroyImmediate(existing);
    }
}

}  // namespace
