/*
 * Loads device profiles from JSON and checks both the values that arrive and the messages that
 * come back when a file is refused. The shipped default profile is read from the asset directory,
 * while the other cases write their text to one file in the test's data directory and load that. A
 * load fills a profile passed in by the caller and returns a result that converts to bool and
 * carries a message. The last test asks a loaded profile whether it is online at given times.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Application.h"
#include "platform/services/DeviceProfile.h"
#include "support/EngineFixture.h"

namespace {

class DeviceProfileTest : public pltest::EngineFixture {
protected:
    // The temporary stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. A later call replaces the earlier text, so a test can hold
    // one profile file at a time.
    std::filesystem::path write(const std::string& text) {
        const auto file = dataDir() / "profile.json";
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(DeviceProfileTest, DefaultProfileIsOnlineAvailableAndFetchesTheDefaultRemoteFile) {
    pl::DeviceProfile p;
    // Starts from the opposite value, so that finding it true below proves the load set it.
    p.online = false;
    const auto r = pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles/default.json", p);
    ASSERT_TRUE(r) << r.message;
    EXPECT_TRUE(p.online);
    EXPECT_TRUE(p.schedule.empty());
    EXPECT_EQ(p.dependencyStatus, pl::DependencyStatus::Available);
    EXPECT_EQ(p.fetchOutcome, pl::FetchStatus::Success);
    EXPECT_EQ(p.remoteSource, "remote/default.json");
    EXPECT_TRUE(p.advertisingIdPresent);
    // The remote source is a path relative to the asset directory, and the file it names has to
    // exist there too.
    EXPECT_TRUE(std::filesystem::exists(pl::Application::assetDirectory() / p.remoteSource));
}

TEST_F(DeviceProfileTest, ErrorsNameTheFileThePathAndWhatWasExpected) {
    struct Case {
        const char* text;
        const char* says;
    };
    // The expected text is looked for as a part of the message, so an entry may stop before the
    // end, as the lists of allowed names do.
    const Case cases[] = {
        {R"({"connectivity":{"online":"yes"}})", "$.connectivity.online: expected boolean, got string"},
        {R"({"firebase":{"dependencyStatus":"Fine"}})",
         "$.firebase.dependencyStatus: expected one of Available, UnavailableDisabled"},
        {R"({"firebase":{"fetchOutcome":"success"}})", "$.firebase.fetchOutcome: expected one of Success, Failure, Pending"},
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
        // A marker to show that a refused file leaves the caller's profile as it was, even when
        // the error is found late in the text.
        p.remoteSource = "untouched";
        const auto r = pl::DeviceProfile::load(file, p);
        EXPECT_FALSE(r) << c.text;
        // A match at position 0 means the message begins with the file's path; the search cannot
        // succeed further on.
        EXPECT_EQ(r.message.rfind(file.string() + ": ", 0), 0u) << r.message;
        EXPECT_NE(r.message.find(c.says), std::string::npos) << r.message;
        EXPECT_EQ(p.remoteSource, "untouched");
    }
    pl::DeviceProfile p;
    const auto missing = pl::DeviceProfile::load(dataDir() / "none.json", p);
    EXPECT_NE(missing.message.find("none.json: cannot read"), std::string::npos) << missing.message;
}

TEST_F(DeviceProfileTest, ConnectivityFollowsTheScheduleOverRealTime) {
    pl::DeviceProfile p;
    ASSERT_TRUE(pl::DeviceProfile::load(
        write(R"({"connectivity":{"online":true,"schedule":[{"at":1,"online":false},{"at":3,"online":true}]}})"),
        p));
    // Before the first entry the plain online value holds. An entry counts from its own second on:
    // at 1.0 the device is already offline, at 2.9 still so, and at exactly 3.0 it is back.
    EXPECT_TRUE(p.onlineAt(0.5));
    EXPECT_FALSE(p.onlineAt(1.0));
    EXPECT_FALSE(p.onlineAt(2.9));
    EXPECT_TRUE(p.onlineAt(3.0));
}

}  // namespace
