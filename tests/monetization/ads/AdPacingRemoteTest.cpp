/*
 * Exercises the settings that arrive from remote storage and the manager state that outlives a
 * scene. Values are seeded in Prefs, the device profile or the component before the call that
 * reads them, and the result is then read from the shared RemoteSettings or the services log. The
 * level table needs no ads manager, because the delay it writes is reached through a static
 * accessor.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "monetization/ads/RemoteInterstitialValue.h"
#include "monetization/services/FirebaseManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {

class AdPacingRemoteTest : public pltest::AdsFixture {
protected:
    RemoteInterstitialValue& table(std::vector<AdTimerClass> rows) {
        auto& t = pl::GameObject::create("Timer").addComponent<RemoteInterstitialValue>();
        t._AdTimerValue.AdTimer = std::move(rows);
        return t;
    }
    static int delay() { return AdsManager::RemoteSettings().NextInterstitialDelay; }
};

// Row order and call order both matter. Level 9 picks the row for 1 and gives 30, while 10 and 25
// pick the row for 10 and give 20. Level 0 lies below both rows, so it leaves the delay as it was:
// 10 at the start, 20 when asked again at the end.
TEST_F(AdPacingRemoteTest, TheLastRowNotAboveTheLevelSetsTheDelay) {
    RemoteInterstitialValue& t = table({{1, 30}, {10, 20}});
    const std::pair<int, int> cases[] = {{0, 10}, {9, 30}, {10, 20}, {25, 20}, {0, 20}};
    for (auto [level, expected] : cases) {
        t.UpdateRemoteInterstitialValue(level);
        EXPECT_EQ(delay(), expected) << "level " << level;
    }
}

TEST_F(AdPacingRemoteTest, TheVariantIsReportedOncePerProcess) {
    RemoteInterstitialValue& t = table({});
    for (int level = 0; level < 3; ++level) t.UpdateRemoteInterstitialValue(level);
    const auto events = records("appmetrica", "Extras");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"], R"({"AdTimer_Value":"Default"})");
    EXPECT_EQ(delay(), 10) << "no rows, no change";
}

TEST_F(AdPacingRemoteTest, AStoredRemoteTableReplacesTheSceneRows) {
    pl::Prefs::setString("Remote_AdTimer", R"({"set":"Remote","AdTimer":[{"lvl":0,"time":45}]})");
    RemoteInterstitialValue& t = table({{0, 30}});
    t.UpdateRemoteInterstitialValue(3);
    EXPECT_EQ(delay(), 45);
    EXPECT_EQ(t._AdTimerValue.set, "Remote");
    // json keeps the scene's own rows even after the stored table has replaced them in
    // _AdTimerValue.
    EXPECT_EQ(t.json, R"({"set":"Default","AdTimer":[{"lvl":0,"time":30}]})");
}

TEST_F(AdPacingRemoteTest, AnUnreadableTableKeepsTheDelayWithOneLogLine) {
    for (const char* text : {"", "not json", R"({"set":"X","AdTimer":5})"}) {
        SCOPED_TRACE(text);
        pl::Prefs::setString("Remote_AdTimer", text);
        RemoteInterstitialValue& t = table({{0, 30}});
        // 12 differs from the scene row's 30, so applying that row by mistake would show.
        AdsManager::RemoteSettings().NextInterstitialDelay = 12;
        pl::Log::clearRecent();
        t.UpdateRemoteInterstitialValue(3);
        EXPECT_EQ(delay(), 12);
        EXPECT_EQ(t._AdTimerValue.AdTimer.size(), 1u) << "the table it had";
        EXPECT_EQ(pl::Log::recent().size(), 1u);
    }
}

TEST_F(AdPacingRemoteTest, RemoteSwitchesHoldTheirLastServedValue) {
    pl::Prefs::setInt("Remote_ShowAds", 0);
    build();
    RemoteShowAds& s = *RemoteShowAds::instance;
    EXPECT_FALSE(s.ShowAds) << "read when created";
    EXPECT_FALSE(s.ShowAppOpen_AfterAd);
    // With the key gone, the read falls back to the field's present value, false, and not to a
    // fixed default.
    pl::Prefs::deleteKey("Remote_ShowAds");
    s.GetRemoteValuesBool();
    EXPECT_FALSE(s.ShowAds) << "its own value is the default";
}

TEST_F(AdPacingRemoteTest, ASecondManagerRemovesItselfAndTheFirstSurvivesSceneLoads) {
    AdsManager& first = build();
    const pl::Ref<AdsManager> second = &create();
    // The duplicate is gone only after a frame has run, which is when the Ref tests false.
    runFrames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(AdsManager::Instance.get(), &first);
    EXPECT_EQ(first.gameObject().scene(), &pl::SceneManager::persistentScene());
}

TEST_F(AdPacingRemoteTest, FirstLaunchRamAndTheTestDevice) {
    AdsManager& m = build();
    EXPECT_TRUE(m.isFirstLaunch());
    EXPECT_FALSE(m.isFirstLaunch());

    // Megabytes are divided by 1024 and rounded up to a tenth: 3800 / 1024 is about 3.71 and gives
    // 3.8, where rounding to nearest would give 3.7.
    for (auto [megabytes, gigabytes] : {std::pair{4096, 4.0f}, {5734, 5.6f}, {3800, 3.8f}}) {
        // A negative RamSize forces a new measurement; otherwise the earlier result is returned.
        m.RamSize = -1;
        pl::Application::setDeviceMemoryMB(megabytes);
        EXPECT_FLOAT_EQ(m.Ram(), gigabytes) << megabytes << " MB";
    }
    pl::Application::setDeviceMemoryMB(5734);
    EXPECT_FLOAT_EQ(m.Ram(), 3.8f) << "measured once";
    pl::Application::setDeviceMemoryMB(0);

    m.TestAds = true;
    max().Initialize();
    const auto ids = records("max", "setTestDeviceAdvertisingIds");
    ASSERT_EQ(ids.size(), 1u);
    EXPECT_EQ(ids[0]["value"], pl::Json::Value::array({*AdsManager::GetAdvertisingID()}));
}

TEST_F(AdPacingRemoteTest, InTestModeWithoutAnAdvertisingIdNoTestDeviceIsRegistered) {
    profile_.advertisingIdPresent = false;
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = build();
    m.TestAds = true;
    max().Initialize();
    EXPECT_TRUE(records("max", "setTestDeviceAdvertisingIds").empty());
    EXPECT_EQ(records("max", "initialize").size(), 1u);
}

}  // namespace
