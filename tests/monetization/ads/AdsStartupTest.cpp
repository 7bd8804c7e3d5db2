/*
 * Checks when the steps of the ads start-up happen by letting simulated time pass and reading the
 * timestamped services log. Each test builds the manager, calls Initialize_AdNetworks and advances
 * the clock with runFor before it looks at the records. What the connectivity checks find comes
 * from the device profile, which the offline tests install before they build the manager. Expected
 * times are offsets from the real time noted just before the start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include "AdsFixture.h"

#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/NoInternetPanel.h"
#include "platform/core/Template.h"
#include "platform/desktop/MonetizationHelperFiles.h"
#include "platform/services/MonetizationHelper.h"

namespace {

class AdsStartupTest : public pltest::AdsFixture {
protected:
    /// Real seconds of the first services-log line of `service` named `name`.
    static double firstAt(const std::string& service, const std::string& name) {
        // With no match the result is -1, so a step that did not happen fails its EXPECT_NEAR
        // instead of reading the front of an empty list.
        const auto found = records(service, name);
        return found.empty() ? -1 : found.front()["t"].get<double>();
    }
    static double firstOfKind(const std::string& service, const std::string& kind) {
        // Walks the log in its own order and matches on `kind` instead of the name, so the first
        // hit is the earliest line logged.
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] == service && r["kind"] == kind) return r["t"].get<double>();
        return -1;
    }
};

TEST_F(AdsStartupTest, StepsFollowTheConnectivityCheckOneRealSecondApartInOrder) {
    AdsManager& m = build();
    const double start = pl::Time::realtimeExact();
    m.Initialize_AdNetworks();
    // Six seconds reach past the last expected step, the analytics report at +5.
    runFor(6);
    EXPECT_NEAR(firstAt("connectivity", "reachability"), start, 1e-6);
    EXPECT_NEAR(firstAt("firebase", "setLogLevel"), start + 1, 1e-6);
    EXPECT_NEAR(firstOfKind("adjust", "sharing"), start + 2, 1e-6) << "consent applied";
    EXPECT_NEAR(firstAt("max", "initialize"), start + 3, 1e-6);
    EXPECT_EQ(records("max", "initialize")[0]["value"].dump(), R"(["inter","rewarded","banner","open"])");
    const auto events = records("appmetrica", "Extras");
    // Stops the test here if the count is wrong, because the lines below index both events.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_NEAR(events[0]["t"].get<double>(), start + 5, 1e-6);
    EXPECT_EQ(events[0]["params"], R"({"Monetization":{"PersonalizedAds":{"True":"Unknown"}}})");
    EXPECT_EQ(events[1]["params"], R"({"Monetization":{"Version":"3.0.0"}})");
    EXPECT_TRUE(max().isInitialized);
}

TEST_F(AdsStartupTest, ASecondStartOnlyLogsAndTheVersionIsReportedOncePerAppVersion) {
    AdsManager& m = build();
    m.Initialize_AdNetworks();
    m.Initialize_AdNetworks();
    runFor(6);
    EXPECT_EQ(records("max", "initialize").size(), 1u);
    EXPECT_EQ(records("firebase", "setLogLevel").size(), 1u);
    // The refused second start shows up in the helper log, a file in the data directory, and not
    // in the services log.
    std::ifstream helper(dataDir() / pl::MonetizationHelperFiles::kLog);
    const std::string log((std::istreambuf_iterator<char>(helper)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find("Ads v3.0.0 already Initialized"), std::string::npos) << log;
    EXPECT_EQ(pl::Prefs::getString("AppVersion"), pl::Application::version());

    // Once the version is stored, the report holds the consent facts only.
    const size_t before = records("appmetrica", "Extras").size();
    AdsManager::Instance->ReportAnalytics();
    EXPECT_EQ(records("appmetrica", "Extras").size(), before + 1);
}

TEST_F(AdsStartupTest, OfflineAtLaunchRemoteConfigurationStartsOneRealSecondAfterTheFirstOnlineCheck) {
    profile_.online = false;
    // The network comes up at 2.5, between two checks a second apart. The check at +2 still fails,
    // the one at +3 succeeds, and Firebase follows at +4.
    profile_.schedule = {{2.5, true}};
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = build();
    const double start = pl::Time::realtimeExact();
    // At scale 0 a wait on scaled time would not end, so reaching Firebase at all proves that the
    // waits use real time.
    pl::Time::setTimeScale(0);  // the start-up waits on real time
    m.Initialize_AdNetworks();
    runFor(2);
    EXPECT_TRUE(records("firebase", "setLogLevel").empty());
    runFor(3);
    // Checks at start, +1, +2 (offline), +3 (online); Firebase one second later.
    const auto checks = records("connectivity", "reachability");
    // Guards the indexes 2 and 3 used below. More checks than four are allowed.
    ASSERT_GE(checks.size(), 4u);
    EXPECT_FALSE(checks[2]["online"].get<bool>());
    EXPECT_TRUE(checks[3]["online"].get<bool>());
    EXPECT_NEAR(checks[3]["t"].get<double>(), start + 3, 1e-6);
    EXPECT_NEAR(firstAt("firebase", "setLogLevel"), start + 4, 1e-6);
}

TEST_F(AdsStartupTest, TheConnectivityWatchStartsWithTheNetworksAndFindsAnOfflineDeviceTwoSecondsLater) {
    pl::Templates::registerBuilder("Prefabs/InternetPanel", [](pl::Transform*) -> pl::GameObject& {
        // The panel is created inactive and switched on once its component is attached, so it
        // becomes active complete.
        pl::GameObject& go = pl::GameObject::createInactive("InternetPanel");
        go.addComponent<NoInternetPanel>(NoInternetPanelSettings{});
        go.setActive(true);
        return go;
    });
    profile_.online = false;
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = build();
    auto& watch = pl::GameObject::create("Watch", &m.transform()).addComponent<InternetPanelManager>(PopupStatus::OnUpdateLoop);
    m.InternetPanel = &watch;
    // Time of the first analytics event, or -1 if there is none. The start-up's own report cannot
    // be mistaken for it, as the start-up is still held at its connectivity check.
    const auto shown = [] {
        return records("appmetrica", "Extras").empty() ? -1.0 : records("appmetrica", "Extras")[0]["t"].get<double>();
    };
    // Well over the two seconds the watch needs, so a watch that ran before the start would have
    // opened the panel by now.
    runFor(5);
    EXPECT_FALSE(watch.Panel) << "nothing watches before the networks start";

    const double start = pl::Time::realtimeExact();
    m.Initialize_AdNetworks();
    // 1.9 s and then 0.2 s more bracket the two-second mark: no panel at 1.9, a panel by 2.1.
    runFor(1.9f);
    EXPECT_FALSE(watch.Panel);
    runFor(0.2f);
    ASSERT_TRUE(watch.Panel);
    EXPECT_NEAR(shown(), start + 2, 0.05);
    EXPECT_TRUE(records("firebase", "setLogLevel").empty()) << "the start-up still waits for a network";
}

}  // namespace
