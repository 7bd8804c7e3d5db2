/*
 * Tests how a device profile is read from JSON, both for the files shipped with the game and for
 * small texts written by the tests. DeviceProfile::load returns a result that converts to bool and
 * carries a message, and fills the profile passed to it. Values that a file leaves out come from
 * profiles/default.json in the asset directory, so that file has to be readable for any other to
 * load. The remaining checks ask the loaded profile for ad outcomes by load number and for
 * connectivity by time.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "platform/core/Application.h"
#include "platform/desktop/DeviceProfile.h"
#include "support/EngineFixture.h"

namespace {

class DeviceProfileTest : public pltest::EngineFixture {
protected:
    // Writes the text to the same file each time, replacing the last one, and returns its path.
    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before load() reads it.
    std::filesystem::path write(const std::string& text) {
        const auto file = dataDir() / "profile.json";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(DeviceProfileTest, DefaultProfileIsOnlineAvailableAndFetchesTheDefaultRemoteFile) {
    pl::DeviceProfile p;
    // Starts from the opposite value, so that the check below proves load() set it.
    p.online = false;
    const auto r = pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles/default.json", p);
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(p.online);
    EXPECT_TRUE(p.schedule.empty());
    EXPECT_EQ(p.dependencyStatus, pl::DependencyStatus::Available);
    EXPECT_EQ(p.fetchOutcome, pl::FetchStatus::Success);
    EXPECT_EQ(p.remoteSource, "remote/default.json");
    EXPECT_TRUE(p.advertisingIdPresent);
    // The remote source is a path relative to the asset directory.
    EXPECT_TRUE(std::filesystem::exists(pl::Application::assetDirectory() / p.remoteSource));
}

TEST_F(DeviceProfileTest, ErrorsNameTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each text has one fault, and the expected part of the message gives its JSON path, with an
    // index for array entries. For the schedule with times 5 and 2, the fault is at [1], as times
    // may not go backwards. Unknown keys are errors too, so a misspelt key is reported instead of
    // being silently ignored.
    const Case cases[] = {
        {R"({"connectivity":{"online":"yes"}})", "$.connectivity.online: expected boolean, got string"},
        {R"({"firebase":{"dependencyStatus":"Fine"}})",
         "$.firebase.dependencyStatus: expected one of Available, UnavailableDisabled"},
        {R"({"firebase":{"fetchOutcome":"success"}})",
         "$.firebase.fetchOutcome: expected one of Success, Failure, Pending"},
        {R"({"firebase":{"latency":-1}})", "$.firebase.latency: expected a number of seconds >= 0, got -1"},
        // A time-out of 0 would mean none to curl, and one too large overflows its milliseconds.
        {R"({"firebase":{"fetchTimeout":0}})", "$.firebase.fetchTimeout: expected number 0.1 to 60, got 0"},
        {R"({"firebase":{"fetchTimeout":0.0005}})", "$.firebase.fetchTimeout: expected number 0.1 to 60, got 0.0005"},
        {R"({"firebase":{"fetchTimeout":1e308}})", "$.firebase.fetchTimeout: expected number 0.1 to 60, got 1e+308"},
        {R"({"connectivity":{"schedule":[{"at":5},{"at":2}]}})", "$.connectivity.schedule[1].at: expected seconds"},
        {R"({"connectivity":{"schedule":[{"at":"soon"}]}})", "$.connectivity.schedule[0].at: expected number"},
        {R"({"firebase": )", "parse error"},
        {R"({"unknownSection":{"ignored":1}})", "$.unknownSection: unknown key, expected one of connectivity"},
        {R"({"firebase":{"latencey":1}})", "$.firebase.latencey: unknown key"},
    };
    for (const auto& c : cases) {
        const auto file = write(c.text);
        pl::DeviceProfile p;
        // A marker to show that a failed load leaves the caller's profile as it was.
        p.remoteSource = "untouched";
        const auto r = pl::DeviceProfile::load(file, p);
        EXPECT_FALSE(r) << c.text;
        // rfind with position 0 can match only at the start, so this tests that the message begins
        // with the file's path.
        EXPECT_EQ(r.message.rfind(file.string() + ": ", 0), 0u) << r.message;
        // Looks for the text anywhere in the message, since the parse error case gives no JSON
        // path.
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_EQ(p.remoteSource, "untouched");
    }
    // A file that does not exist is reported through the result like any other error.
    pl::DeviceProfile p;
    const auto missing = pl::DeviceProfile::load(dataDir() / "none.json", p);
    EXPECT_NE(missing.message.find("none.json: cannot read"), std::string::npos) << missing.message;
}

TEST_F(DeviceProfileTest, EveryShippedProfileLoads) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(pl::Application::assetDirectory() / "profiles")) {
        pl::DeviceProfile p;
        const auto r = pl::DeviceProfile::load(entry.path(), p);
        EXPECT_TRUE(r) << r.message;
        // A source that starts with "http" is not a file among the assets, so there is nothing on
        // disk to look for.
        if (!p.remoteSource.starts_with("http")) {
            EXPECT_TRUE(std::filesystem::exists(pl::Application::assetDirectory() / p.remoteSource)) << entry.path();
        }
        names.insert(entry.path().stem().string());
    }
    // These names must be present, but further profiles may be added without changing the list.
    // The loop above checks those as well.
    for (const char* scenario : {"default", "eea-accept-all", "eea-refuse-purpose-7", "consent-silent", "form-slow",
                                 "no-fill", "flaky-fill", "offline-at-launch", "offline-later", "rewarded-nofill",
                                 "admob-on", "collapsible-on", "language-fr", "review-fails"})
        EXPECT_TRUE(names.count(scenario)) << scenario;
}

TEST_F(DeviceProfileTest, ShippedScenariosScriptWhatTheirNamesSay) {
    const auto load = [](const char* name) {
        pl::DeviceProfile p;
        // EXPECT is used because the lambda returns a value, and a failing ASSERT can only return
        // from a void function.
        EXPECT_TRUE(pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles" / name, p)) << name;
        return p;
    };
    using pl::AdLoadOutcome;
    const auto flaky = load("flaky-fill.json").services.ads.max.interstitial;
    EXPECT_EQ(flaky.outcome(0), AdLoadOutcome::NoFill);
    EXPECT_EQ(flaky.outcome(1), AdLoadOutcome::NoFill);
    EXPECT_EQ(flaky.outcome(2), AdLoadOutcome::Fill);
    // Load numbers count from 0, and a number past the end of the sequence gets its last entry.
    EXPECT_EQ(flaky.outcome(9), AdLoadOutcome::Fill);
    // Only the rewarded format is scripted not to fill. Interstitials are checked as well, to show
    // that they still do.
    const auto rewardedNoFill = load("rewarded-nofill.json").services.ads.max;
    EXPECT_EQ(rewardedNoFill.rewarded.outcome(5), AdLoadOutcome::NoFill);
    EXPECT_EQ(rewardedNoFill.interstitial.outcome(0), AdLoadOutcome::Fill);
    // Purposes count from 1 and the text from 0, so purpose 7 is the character at index 6.
    EXPECT_EQ(load("eea-refuse-purpose-7.json").services.consent.purposeConsents[6], '0');
    EXPECT_EQ(load("form-slow.json").services.consent.timeOnForm, 12);
    const auto later = load("offline-later.json");
    // An entry takes effect at its exact time: still online at 29.9 s, offline at 30 s, and online
    // again by 90 s.
    EXPECT_TRUE(later.onlineAt(29.9));
    EXPECT_FALSE(later.onlineAt(30));
    EXPECT_TRUE(later.onlineAt(90));
    EXPECT_EQ(load("default.json").services.screenWidthDp, 360);
    EXPECT_EQ(load("language-fr.json").systemLanguage, "fr");
}

TEST_F(DeviceProfileTest, ServiceSectionErrorsNameTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The same kind of faults in the ads, consent, review and Wi-Fi picker sections, and in the
    // screen width. Wrong list entries, numbers outside their range, texts with characters other
    // than 0 and 1, and misspelt keys are all refused.
    const Case cases[] = {
        {R"({"ads":{"max":{"interstitial":{"fill":["fill","maybe"]}}}})",
         "$.ads.max.interstitial.fill[1]: expected one of"},
        {R"({"ads":{"admob":{"banner":{"latency":-1}}}})", "$.ads.admob.banner.latency: expected number 0 to 3600"},
        {R"({"ads":{"bannerRefreshInterval":0}})", "$.ads.bannerRefreshInterval: expected number 1 to 3600"},
        {R"({"consent":{"region":"EU"}})", "$.consent.region: expected one of"},
        {R"({"consent":{"purposeConsents":"11x1"}})", "$.consent.purposeConsents: expected a text of '0' and '1'"},
        {R"({"consent":{"gdprApplies":2}})", "$.consent.gdprApplies: expected integer 0 to 1"},
        {R"({"review":{"request":"fails"}})", "$.review.request: expected one of"},
        {R"({"wifiPicker":{"coverTime":"long"}})", "$.wifiPicker.coverTime: expected number"},
        {R"({"screenWidthDp":10})", "$.screenWidthDp: expected number 100 to 4000"},
        {R"({"ads":{"max":{"interstitial":{"fil":["fill"]}}}})", "$.ads.max.interstitial.fil: unknown key"},
    };
    for (const auto& c : cases) {
        const auto file = write(c.text);
        pl::DeviceProfile p;
        const auto r = pl::DeviceProfile::load(file, p);
        EXPECT_FALSE(r) << c.text;
        // Stricter than the earlier test: the expected text must follow directly after the file's
        // path.
        EXPECT_EQ(r.message.rfind(file.string() + ": " + c.says, 0), 0u) << r.message;
    }
}

TEST_F(DeviceProfileTest, AKeyAProfileLeavesOutKeepsDefaultJsonsValue) {
    const auto assets = pl::Application::assetDirectory();
    pl::DeviceProfile base, partial;
    ASSERT_TRUE(pl::DeviceProfile::load(assets / "profiles/default.json", base));
    // Gives a single key, deep inside one format of one network, so nearly everything compared
    // below must come from default.json.
    ASSERT_TRUE(pl::DeviceProfile::load(write(R"({"ads":{"admob":{"interstitial":{"fill":["nofill"]}}}})"), partial));
    using Format = pl::AdFormatScript pl::AdNetworkScript::*;
    // Pointers to members let one body compare two networks with four formats each, eight scripts
    // in all, including the one the partial file touches.
    for (auto network : {&pl::AdsScript::max, &pl::AdsScript::admob})
        for (Format format : {&pl::AdNetworkScript::banner, &pl::AdNetworkScript::interstitial,
                              &pl::AdNetworkScript::rewarded, &pl::AdNetworkScript::appOpen}) {
            const pl::AdFormatScript& want = base.services.ads.*network.*format;
            const pl::AdFormatScript& got = partial.services.ads.*network.*format;
            // Exact comparison of these numbers works because both sides are read from the same
            // text in default.json.
            EXPECT_EQ(got.latency, want.latency);
            EXPECT_EQ(got.revenue, want.revenue);
            EXPECT_EQ(got.timeOnAd, want.timeOnAd);
        }
    // The key that was given must still win over the default.
    EXPECT_EQ(partial.services.ads.admob.interstitial.outcome(0), pl::AdLoadOutcome::NoFill);
    EXPECT_EQ(partial.services.ads.admob.interstitial.latency, 0.8) << "beside the key given, as default.json says";

    // Without a readable default.json no profile reads, and the message names it.
    const auto elsewhere = dataDir() / "assets";
    std::filesystem::create_directories(elsewhere / "profiles");
    // Here "latency" stands directly under the network, where only initLatency and the format
    // names are known keys.
    std::ofstream(elsewhere / "profiles/default.json") << R"({"ads":{"max":{"latency":1}}})";
    pl::Application::setAssetDirectory(elsewhere);
    pl::DeviceProfile p;
    // The profile itself is an empty object with no fault of its own, so the error can only be
    // that of default.json.
    const auto r = pl::DeviceProfile::load(write("{}"), p);
    // The asset directory is set by a static call. It is put back before the check, so the real
    // assets are in place again whatever the outcome.
    pl::Application::setAssetDirectory(assets);
    EXPECT_EQ(r.message, (elsewhere / "profiles/default.json").string() + ": $.ads.max.latency: unknown key, "
                                                                          "expected one of initLatency, banner, mrec, "
                                                                          "interstitial, rewarded, appOpen");
}

TEST_F(DeviceProfileTest, ConnectivityFollowsTheScheduleOverRealTime) {
    pl::DeviceProfile p;
    ASSERT_TRUE(pl::DeviceProfile::load(
        write(R"({"connectivity":{"online":true,"schedule":[{"at":1,"online":false},{"at":3,"online":true}]}})"), p));
    // Before the first entry the "online" value beside the schedule applies. From 1 s the first
    // entry holds until the second takes over at exactly 3 s, which makes 2.9 s still offline.
    EXPECT_TRUE(p.onlineAt(0.5));
    EXPECT_FALSE(p.onlineAt(1.0));
    EXPECT_FALSE(p.onlineAt(2.9));
    EXPECT_TRUE(p.onlineAt(3.0));
}

}  // namespace
