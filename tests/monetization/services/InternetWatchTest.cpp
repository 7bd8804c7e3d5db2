/*
 * Checks when the no-internet popup appears and goes, what it freezes meanwhile and what its retry
 * button does. A scripted profile decides when the device is online, and the watch either polls
 * it, looks on scene changes or does not look at all, depending on its mode. Some tests let
 * Initialize drive the watch, while others call Hide directly, where false brings the popup up and
 * true takes it down. Results are read back from the scene roots, the time scale and audio pause,
 * and the recorded analytics and connectivity calls.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "MonetizationFixture.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/NoInternetPanel.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/desktop/SimScreen.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/services/Toast.h"

namespace {

// The machine's locale for one scope.
struct MachineLocale {
    // LC_ALL outranks LANG and the other LC_ variables, so setting this one is enough to decide
    // the locale.
    explicit MachineLocale(const char* locale) { ::setenv("LC_ALL", locale, 1); }
    ~MachineLocale() { ::unsetenv("LC_ALL"); }
};

// A watch on an object that survives scene loads, with a bare popup resource of the test's values.
class InternetWatchTest : public pltest::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        usePopup({});
        // Scenes 2 and 3 are empty, but loadScene needs them registered before a test can move
        // between them.
        for (int index : {2, 3})
            pl::SceneManager::registerScene(index, "Scene" + std::to_string(index), [](pl::Scene&) {});
    }

    void usePopup(NoInternetPanelSettings settings) {
        // The settings are captured by value because the builder runs long after this function has
        // returned.
        pl::Templates::registerBuilder("Prefabs/InternetPanel", [settings](pl::Transform*) -> pl::GameObject& {
            // The object stays inactive until the component with its settings is attached, so the
            // popup does not become active half built.
            pl::GameObject& go = pl::GameObject::createInactive("InternetPanel");
            go.addComponent<NoInternetPanel>(settings);
            go.setActive(true);
            return go;
        });
    }
    InternetPanelManager& watch(PopupStatus mode) {
        pl::GameObject& go = pl::GameObject::create("Watch");
        // Without this a scene load would destroy the watch along with its scene, and the
        // scene-change tests would have nothing left to react.
        go.dontDestroyOnLoad();
        return go.addComponent<InternetPanelManager>(mode);
    }
    /// Online except from `from` to `until` seconds of real time.
    void offline(double from, double until = 1e9) {
        useProfile([&](pl::DeviceProfile& p) {
            // The state at launch has to agree with the schedule. offline(0, 6) starts offline and
            // returns at 6, while offline(1, 5) starts online, drops at 1 and returns at 5. The
            // default end lies far beyond any test.
            p.online = from > 0;
            p.schedule = {{from, false}, {until, true}};
        });
    }
    void loadScene(int index) {
        pl::SceneManager::loadScene(index);
        runFrames(2);
    }
    // Advances whole frames, so it stops at the first frame that reaches the time within the
    // clock's slack and may overshoot by part of a frame.
    void runUntilRealtime(double seconds) {
        while (pl::Time::realtimeExact() < seconds - pl::kClockSlack) runFrames(1);
    }

    static std::vector<NoInternetPanel*> popups() {
        std::vector<NoInternetPanel*> found;
        // Both scenes are searched because a popup kept across loads may sit in the persistent
        // one. Roots already queued for destruction do not count.
        for (pl::Scene* scene : {&pl::SceneManager::activeScene(), &pl::SceneManager::persistentScene()})
            for (const auto& root : scene->roots())
                if (auto* p = root->getComponent<NoInternetPanel>(); p && !root->destroyQueued()) found.push_back(p);
        return found;
    }
    /// "Show" and "Hide" as reported, in order.
    static std::vector<std::string> reports() {
        std::vector<std::string> out;
        const std::string prefix = R"({"Monetization":{"InternetPopup":")";
        for (auto& r : recordsOf("appmetrica", "event")) {
            const std::string params = r["params"].get<std::string>();
            if (r["name"] == "Extras" && params.rfind(prefix, 0) == 0)
                out.push_back(params.substr(prefix.size(), params.size() - prefix.size() - 3));
        }
        return out;
    }
    static std::vector<double> reachabilityQueries() {
        std::vector<double> at;
        for (auto& r : recordsOf("connectivity", "call")) at.push_back(r["t"].get<double>());
        return at;
    }
    static bool gameFrozen() { return pl::Time::timeScale() == 0 && pl::AudioListener::pause(); }
};

TEST_F(InternetWatchTest, PolledOfflineAtLaunchThePopupComesAtTheFirstCheckAndGoesWithinASecondOfTheNetwork) {
    // Offline from launch until second 6, so the first check already finds no network.
    offline(0, 6);
    watch(PopupStatus::OnUpdateLoop).Initialize();
    runUntilRealtime(1.9);
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(reachabilityQueries().empty());  // the first check is two seconds in
    runUntilRealtime(2.2);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(gameFrozen());
    EXPECT_EQ(reports(), std::vector<std::string>{"Show"});

    runUntilRealtime(6);
    EXPECT_EQ(popups().size(), 1u);
    // The network is back at 6 and checks are about a second apart, so the next one falls by 7.
    // The extra 0.05 leaves room for frame steps.
    runUntilRealtime(7.05);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(pl::Time::timeScale(), 1);
    EXPECT_FALSE(pl::AudioListener::pause());
    EXPECT_EQ(reports(), (std::vector<std::string>{"Show", "Hide"}));

    // A change is asked twice in one frame; otherwise the queries are at least a second apart.
    const std::vector<double> at = reachabilityQueries();
    ASSERT_GE(at.size(), 5u);
    int changes = 0;
    for (size_t i = 1; i < at.size(); ++i) {
        // Equal stamps mean two queries in the same frame, which marks a change. The pair is
        // skipped by the spacing check, and the two pairs counted are the one Show and the one
        // Hide.
        if (at[i] == at[i - 1]) {
            ++changes;
            continue;
        }
        EXPECT_GE(at[i] - at[i - 1], 1.0 - 1e-6) << "query " << i;
    }
    EXPECT_EQ(changes, 2);
}

TEST_F(InternetWatchTest, OnSceneChangeTheScenesCarryThePopupUntilAChangeFindsTheNetwork) {
    offline(1, 5);
    watch(PopupStatus::OnSceneChange).Initialize();
    runUntilRealtime(3);
    EXPECT_TRUE(popups().empty());  // offline during play changes nothing yet
    EXPECT_TRUE(reachabilityQueries().empty());

    // At about second 3 the device is offline, and this load is the first moment the watch looks.
    loadScene(2);
    ASSERT_EQ(popups().size(), 1u);
    EXPECT_TRUE(gameFrozen());
    loadScene(3);
    EXPECT_EQ(popups().size(), 1u);  // the same popup, kept across the load
    EXPECT_EQ(reports(), std::vector<std::string>{"Show"});

    // The network returned at 5, yet the popup stays because no scene has changed since. Only the
    // load below makes the watch ask again.
    runUntilRealtime(6);
    EXPECT_EQ(popups().size(), 1u);
    loadScene(2);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(reports(), (std::vector<std::string>{"Show", "Hide"}));
    EXPECT_EQ(reachabilityQueries().size(), 3u);  // one per scene change
}

TEST_F(InternetWatchTest, NeverShowNeverLooks) {
    offline(0);
    auto& w = watch(PopupStatus::NeverShow);
    w.Initialize();
    // Four seconds pass the two-second mark at which polling would first ask, and the scene load
    // covers the other trigger.
    runFor(4);
    loadScene(2);
    EXPECT_TRUE(popups().empty());
    EXPECT_TRUE(reachabilityQueries().empty());
    EXPECT_EQ(pl::Time::timeScale(), 1);
}

TEST_F(InternetWatchTest, OfflineTwiceMakesOnePopupAndTheRemoteSwitchCanForbidIt) {
    auto& w = watch(PopupStatus::OnUpdateLoop);
    // Two calls with no frame between them, so the second must notice a popup that has only just
    // been requested.
    w.Hide(false);
    w.Hide(false);
    runFrames(2);
    EXPECT_EQ(popups().size(), 1u);
    EXPECT_EQ(reports(), std::vector<std::string>{"Show"});
    w.Hide(true);
    runFrames(1);
    EXPECT_TRUE(popups().empty());

    // RemoteSettings returns a reference, so this changes the live settings that the next Hide
    // consults.
    AdsManager::RemoteSettings().ShowInternetPopup = false;
    w.Hide(false);
    runFrames(2);
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(pl::Time::timeScale(), 1);
    EXPECT_FALSE(pl::AudioListener::pause());
}

TEST_F(InternetWatchTest, APopupCanLeaveTheGameRunningOrItsSoundOn) {
    struct Case {
        bool pauseTime, muteAudio;
    };
    // The combination of both true is left out because gameFrozen covers it in the tests above.
    for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.pauseTime) + " " + std::to_string(c.muteAudio));
        usePopup({c.pauseTime, c.muteAudio});
        auto& w = watch(PopupStatus::OnUpdateLoop);
        w.Hide(false);
        runFrames(2);
        // Game time stands still at time scale 0, so over ten frames it grows exactly when
        // pauseTime is false.
        const float before = pl::Time::time();
        runFrames(10);
        EXPECT_EQ(pl::Time::time() > before, !c.pauseTime);
        EXPECT_EQ(pl::AudioListener::pause(), c.muteAudio);
        w.Hide(true);
        runFrames(1);
        EXPECT_EQ(pl::Time::timeScale(), 1);
        EXPECT_FALSE(pl::AudioListener::pause());
        // The watch survives scene loads, so it has to be destroyed by hand before the next round
        // creates its own. The frame after it carries out the destruction.
        pl::destroy(&w.gameObject());
        runFrames(1);
    }
}

TEST_F(InternetWatchTest, RetryOnlineRemovesThePopup) {
    auto& w = watch(PopupStatus::OnUpdateLoop);
    w.Hide(false);
    runFrames(2);
    ASSERT_EQ(popups().size(), 1u);
    // Pressed with no offline script in the profile, so the retry finds the network and takes the
    // popup away itself.
    popups()[0]->Panel_RetryBtn();
    runFrames(1);
    EXPECT_TRUE(popups().empty());
    // The watch's own reference must read as empty too, not only the scene.
    EXPECT_FALSE(w.Panel);
    EXPECT_EQ(pl::Time::timeScale(), 1);
}

TEST_F(InternetWatchTest, RetryOfflineToastsOnAnEnglishDeviceAndOpensTheWifiPickerElsewhere) {
    struct Case {
        const char* profileLanguage;  ///< "" : the machine's locale
        const char* machineLocale;
        pl::FlowOutcome picker;
        bool pickerAsked, toast;
    };
    // The profile's language wins over the machine's locale, which counts only when the profile
    // leaves it empty. English gets the toast without the picker, other languages get the picker,
    // and a picker that fails falls back to the toast, so the third row expects both.
    const Case cases[] = {
        {"en", "de_DE.UTF-8", pl::FlowOutcome::Success, false, true},
        {"fr", "en_US.UTF-8", pl::FlowOutcome::Success, true, false},
        {"fr", "en_US.UTF-8", pl::FlowOutcome::Error, true, true},
        {"", "de_DE.UTF-8", pl::FlowOutcome::Success, true, false},
        {"", "en_GB.UTF-8", pl::FlowOutcome::Success, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profileLanguage) + " " + c.machineLocale);
        relaunch();                           // no toast, no picker call, no popup yet
        pl::Application::setHeadless(false);  // an activity is current, so toasts show
        usePopup({});
        const MachineLocale locale(c.machineLocale);
        useProfile([&](pl::DeviceProfile& p) {
            p.online = false;
            // No scheduled change may bring the network back, so the device stays offline through
            // the retry.
            p.schedule.clear();
            p.systemLanguage = c.profileLanguage;
            p.services.wifiPicker.outcome = c.picker;
            // The picker covers the screen for one second, and the 1.5 seconds run after the retry
            // outlast it, so the final checks see the screen uncovered.
            p.services.wifiPicker.coverTime = 1;
        });
        auto& w = watch(PopupStatus::OnUpdateLoop);
        w.Hide(false);
        runFrames(2);
        ASSERT_EQ(popups().size(), 1u);
        popups()[0]->Panel_RetryBtn();
        runFor(1.5f);  // past the picker's cover

        EXPECT_EQ(recordsOf("wifi", "call").size(), c.pickerAsked ? 1u : 0u);
        ASSERT_EQ(pl::ToastRecords::history().size(), c.toast ? 1u : 0u);
        if (c.toast) {
            EXPECT_EQ(pl::ToastRecords::history()[0].message, "No Internet Connection!");
        }
        EXPECT_EQ(popups().size(), 1u);
        EXPECT_TRUE(gameFrozen()) << "the picker's end resumes nothing the popup paused";
        EXPECT_FALSE(pl::SimScreen::covered());
    }
}

}  // namespace
