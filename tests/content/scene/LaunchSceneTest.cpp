/*
 * Runs the launch scene from its first frame to the game scene, with and without a stored
 * acceptance of the privacy policy. The fixture opens the preferences in its own data folder and
 * registers the launch content; each test then loads the scene, finds the panel and the loading
 * bar by name and presses real buttons through simulated input. The stored value, the ads
 * manager's state and the analytics records show what happened behind the screen. Anything that
 * must influence the launch has to be stored before launch() is called.
 */
#include <gtest/gtest.h>

#include "content/prefabs/PolicyPanelTemplate.h"
#include "content/scene/LaunchScene.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/consent/SplashManager.h"
#include "monetization/consent/SplashPolicyPanel.h"
#include "monetization/services/MonetizationDebugger.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

class LaunchSceneTest : public pltest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The store must be open before the launch scene loads, since the acceptance is read from
        // it and written to it.
        ASSERT_TRUE(pl::Prefs::open(dataDir()));
        useLevels();
        ASSERT_EQ(content::registerLaunchContent(pl::Application::assetDirectory()), "");
    }
    void TearDown() override {
        // The base fixture goes first, so the preferences are still open while its objects are
        // taken down.
        GameFixture::TearDown();
        pl::Prefs::close();
    }
    void launch() {
        pl::SceneManager::loadScene(content::kLaunchSceneIndex);
        runFrames(2);
    }
    static SplashPolicyPanel* panel() {
        // Gives null both when no object is found and when it lacks the component, so the tests
        // use it to ask whether the panel is showing.
        pl::GameObject* go = pl::GameObject::find(content::kPolicyPanelName);
        return go ? go->getComponent<SplashPolicyPanel>() : nullptr;
    }
    static float bar() {
        return pl::GameObject::find(content::kLoadingBarName)->getComponent<pl::Image>()->fillAmount();
    }
    void press(const pl::Button& button) {
        const glm::vec2 at = button.getComponent<pl::RectTransform>()->screenRect().center();
        pl::Input::simulatePointer(true, at);
        runFrames(2);
        pl::Input::simulatePointer(false, at);
        runFrames(2);
    }
    static bool advertisingCalled() {
        // Connectivity records are left out because they say nothing about advertising; a record
        // from any other service counts as a call.
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] != "connectivity") return true;
        return false;
    }
    static int enabledEventSystems() {
        int n = 0;
        std::vector<pl::EventSystem*> all;
        // Both scenes are searched, because an event system that survives scene changes would not
        // be among the active scene's roots.
        for (pl::Scene* scene : {&pl::SceneManager::activeScene(), &pl::SceneManager::persistentScene()})
            for (const auto& root : scene->roots()) root->getComponentsInChildren(all);
        for (pl::EventSystem* e : all) n += e->isActiveAndEnabled();
        return n;
    }
};

TEST_F(LaunchSceneTest, TheFirstLaunchWaitsOnThePanelThenAcceptStartsTheAdsFillsTheBarAndLoadsTheGame) {
    launch();
    // Three seconds without an answer: neither the bar nor the ads may start by themselves.
    runFor(3);
    ASSERT_TRUE(panel());
    EXPECT_TRUE(pl::GameObject::find(SplashManager::kDebuggerName));
    EXPECT_FLOAT_EQ(bar(), 0);
    EXPECT_FALSE(AdsManager::Instance->Initialized);
    EXPECT_FALSE(advertisingCalled());
    EXPECT_EQ(enabledEventSystems(), 1) << "the panel's own event system stands down";

    press(*panel()->m_AcceptBtn);
    EXPECT_TRUE(AdsManager::Instance->Initialized);
    EXPECT_EQ(pl::Prefs::getInt("PrivacyPolicy"), 1);
    EXPECT_FALSE(panel()) << "hidden";
    // The bar is half full after about 3.4 s, which puts a full one near 6.8 s. The further 3.6 s
    // makes 7 s in all, just enough for the fill and the change of scene.
    runFor(3.4f);
    EXPECT_NEAR(bar(), 0.5f, 0.02f);
    EXPECT_EQ(pl::SceneManager::activeScene().buildIndex(), content::kLaunchSceneIndex);
    runFor(3.6f);
    EXPECT_EQ(pl::SceneManager::activeScene().buildIndex(), content::kGameSceneIndex);
    EXPECT_TRUE(GameManager::instance);
    EXPECT_TRUE(AdsManager::Instance) << "the ads manager survives the scene change";
}

TEST_F(LaunchSceneTest, ThePolicyButtonOpensThePageAndThePanelStays) {
    launch();
    runFor(0.5f);
    // Set after the launch, because the ads manager instance comes with the scene.
    AdsManager::Instance->PrivacyPolicy = "https://example.com/privacy";
    press(*panel()->m_PolicyBtn);
    EXPECT_GT(AdsManager::Instance->AppOpenTimer, 0) << "the page opens through the ads manager";
    int opened = 0;
    for (const auto& r : pl::AnalyticsLog::records())
        if (r["service"] == "browser" && r["name"] == "openURL") {
            ++opened;
            EXPECT_EQ(r["url"], "https://example.com/privacy");
            EXPECT_FALSE(r["launched"].get<bool>()) << "headless: recorded, nothing started";
        }
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(panel());
    // Reading the policy is not accepting it: the panel stays and the ads remain uninitialised.
    EXPECT_FALSE(AdsManager::Instance->Initialized);
}

TEST_F(LaunchSceneTest, ALaunchAfterAcceptanceGoesStraightToTheBarWithoutPanelOrDebugger) {
    // Stands for an earlier acceptance, under the same key and value that the Accept button
    // stores.
    pl::Prefs::setInt("PrivacyPolicy", 1);
    launch();
    EXPECT_FALSE(panel());
    EXPECT_FALSE(pl::GameObject::find(SplashManager::kDebuggerName));
    EXPECT_TRUE(AdsManager::Instance->Initialized);
    EXPECT_GT(bar(), 0);
    const float filled = bar();
    // With the time scale at 0, two seconds of frames must leave the bar where it was. The scale
    // is global, so it is set back to 1 at the end.
    pl::Time::setTimeScale(0);
    runFor(2);
    EXPECT_FLOAT_EQ(bar(), filled) << "the bar runs on game time";
    pl::Time::setTimeScale(1);
}

}  // namespace
