/*
 * Takes remote values through their stages: a fetch reads a file or URL named by the device
 * profile, activation makes the result current, and getValue falls back to the in-app defaults and
 * then to an empty value. The calls finish on service workers, so the tests wait for idle before
 * they look at a result. The loopback server's request count shows whether a fetch reached the
 * network.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/LoopbackHttpServer.h"
#include "platform/desktop/ServiceWorker.h"
#include "platform/services/RemoteConfig.h"
#include "support/EngineFixture.h"

namespace {

using pl::RemoteConfig;

class RemoteConfigTest : public pltest::EngineFixture {
protected:
    // Installs a fresh profile, so settings from an earlier call do not carry over. Latency is
    // zero to keep the waits for idle short.
    void useSource(const std::string& source, pl::FetchStatus outcome = pl::FetchStatus::Success, double timeout = 5) {
        pl::DeviceProfile p;
        p.remoteSource = source;
        p.fetchOutcome = outcome;
        p.fetchTimeoutSeconds = timeout;
        p.firebaseLatencySeconds = 0;
        pl::DeviceProfile::setCurrent(p);
    }
    std::string writeSource(const std::string& text, const std::string& name = "remote.json") {
        const auto file = dataDir() / name;
        std::ofstream(file) << text;
        return file.string();  // absolute: the asset folder is not consulted
    }
    // Activates only after a fetch that completed with Success; otherwise it returns false and
    // leaves the active values alone. True says nothing about whether activation changed a value,
    // as its callback ignores the flag.
    bool fetchAndActivate(double cacheExpiration = 0) {
        std::atomic<bool> completed{false};
        RemoteConfig::fetchAsync(cacheExpiration, [&](bool c) { completed = c; });
        // The callback writes to a local variable, so the wait has to come before any return.
        EXPECT_TRUE(pl::ServiceWorker::waitAllIdle());
        if (!completed || RemoteConfig::info().lastFetchStatus != pl::FetchStatus::Success) return false;
        RemoteConfig::activateAsync([](bool) {});
        EXPECT_TRUE(pl::ServiceWorker::waitAllIdle());
        return true;
    }
};

TEST_F(RemoteConfigTest, ActiveValuesWinOverInAppDefaultsAndOnlyAfterActivation) {
    // The value of big is 2^32 + 1, which a 32-bit reading would cut down to 1.
    useSource(writeSource(R"({"name":"remote","flag":true,"big":4294967297,"table":{"a":[1,2]}})"));
    std::atomic<bool> defaultsSet{false};
    RemoteConfig::setDefaultsAsync({{"name", "default"}, {"other", "7"}}, [&] { defaultsSet = true; });
    ASSERT_TRUE(pl::ServiceWorker::waitAllIdle());
    EXPECT_TRUE(defaultsSet);
    EXPECT_EQ(RemoteConfig::getValue("name").stringValue, "default");

    std::atomic<bool> completed{false};
    RemoteConfig::fetchAsync(0, [&](bool c) { completed = c; });
    ASSERT_TRUE(pl::ServiceWorker::waitAllIdle());
    EXPECT_TRUE(completed);
    EXPECT_EQ(RemoteConfig::info().lastFetchStatus, pl::FetchStatus::Success);
    EXPECT_GT(RemoteConfig::info().fetchTime.time_since_epoch().count(), 0);
    EXPECT_EQ(RemoteConfig::getValue("name").stringValue, "default") << "fetched is not active yet";

    std::atomic<bool> changed{false};
    RemoteConfig::activateAsync([&](bool c) { changed = c; });
    ASSERT_TRUE(pl::ServiceWorker::waitAllIdle());
    EXPECT_TRUE(changed);
    EXPECT_EQ(RemoteConfig::getValue("name").stringValue, "remote");
    // The remote source has no such key, so the default still shows through after activation.
    EXPECT_EQ(RemoteConfig::getValue("other").longValue(), 7);
    EXPECT_TRUE(RemoteConfig::getValue("flag").booleanValue());
    EXPECT_EQ(RemoteConfig::getValue("big").longValue(), 4294967297);
    // A nested object is handed out as its compact JSON text.
    EXPECT_EQ(RemoteConfig::getValue("table").stringValue, R"({"a":[1,2]})");
    // A key in neither the remote values nor the defaults gives empty text, which reads as 0 and
    // false.
    const auto missing = RemoteConfig::getValue("missing");
    EXPECT_EQ(missing.stringValue, "");
    EXPECT_EQ(missing.longValue(), 0);
    EXPECT_FALSE(missing.booleanValue());
}

TEST_F(RemoteConfigTest, TypedReadingsOfAText) {
    struct Case {
        const char* text;
        int64_t asLong;
        bool asBool;
    };
    // A number counts only if the whole text is a decimal integer that fits: "12abc" and "3.7"
    // give 0, not 12 or 3, and one past INT64_MAX gives 0 rather than the maximum. The boolean
    // reading is separate, so "yes" is true yet 0 as a number, while "2" is 2 yet false.
    const Case cases[] = {
        {"1", 1, true},
        {"0", 0, false},
        {"true", 0, true},
        {"TRUE", 0, true},
        {"on", 0, true},
        {"yes", 0, true},
        {"2", 2, false},
        {"-12", -12, false},
        {"+5", 5, false},
        {"12abc", 0, false},
        {"", 0, false},
        {"3.7", 0, false},
        {"9223372036854775807", INT64_MAX, false},
        {"9223372036854775808", 0, false},
    };
    for (const auto& c : cases) {
        const pl::RemoteConfigValue v{c.text};
        EXPECT_EQ(v.longValue(), c.asLong) << c.text;
        EXPECT_EQ(v.booleanValue(), c.asBool) << c.text;
    }
}

TEST_F(RemoteConfigTest, FetchesOverHttpFromTheProfileUrl) {
    // AdsSettings is a JSON string that itself holds JSON, so the reading must drop one level of
    // escaping and return the inner text unquoted.
    pltest::LoopbackHttpServer server(200, R"({"AdsSettings":"{\"HeelIndex1\":1}","n":"5"})");
    useSource(server.url());
    ASSERT_TRUE(fetchAndActivate());
    EXPECT_EQ(RemoteConfig::getValue("AdsSettings").stringValue, R"({"HeelIndex1":1})");
    EXPECT_EQ(RemoteConfig::getValue("n").longValue(), 5);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(RemoteConfigTest, AnUnreadableSourceIsAFailedFetchWithItsReasonAndKeepsActiveValues) {
    useSource(writeSource(R"({"kept":"yes"})"));
    ASSERT_TRUE(fetchAndActivate());
    // Kept to show below that a failed fetch leaves the time of the last good one untouched.
    const auto goodTime = RemoteConfig::info().fetchTime;

    pltest::LoopbackHttpServer notFound(404, "{}");
    pltest::LoopbackHttpServer silent(0, "");
    // Under the size cap, but printing or copying it would recurse 50,000 deep on the worker.
    pltest::LoopbackHttpServer deep(200, "{\"k\":" + std::string(50'000, '[') + std::string(50'000, ']') + "}");
    // The reason is a fragment to be found in the reported failure, not the full message.
    struct Case {
        std::string source;
        double timeout;
        const char* reason;
    };
    const Case cases[] = {
        {notFound.url(), 5, "HTTP status 404"},
        {silent.url(), 0.3, "imed out"},
        {deep.url(), 5, "nested deeper than 64 levels"},
        {writeSource("[1,2]", "array.json"), 5, "$: expected an object of key: value, got array"},
        {writeSource("{broken", "broken.json"), 5, "parse error"},
        {(dataDir() / "absent.json").string(), 5, "absent.json: cannot read"},
    };
    for (const auto& c : cases) {
        // The time-out differs by case so that the silent server costs 0.3 s instead of 5.
        useSource(c.source, pl::FetchStatus::Success, c.timeout);
        EXPECT_FALSE(fetchAndActivate()) << c.source;
        const auto info = RemoteConfig::info();
        EXPECT_EQ(info.lastFetchStatus, pl::FetchStatus::Failure);
        EXPECT_NE(info.failureReason.find(c.reason), std::string::npos) << info.failureReason;
        EXPECT_EQ(info.fetchTime, goodTime);
        EXPECT_EQ(RemoteConfig::getValue("kept").stringValue, "yes");
    }
}

TEST_F(RemoteConfigTest, TheProfileOutcomeDecidesBeforeTheSourceIsAsked) {
    pltest::LoopbackHttpServer server(200, R"({"k":"v"})");
    // The server would answer 200 with a valid object, so a false result can come only from the
    // scripted outcome, and the count of 0 confirms that no request was sent.
    for (auto outcome : {pl::FetchStatus::Failure, pl::FetchStatus::Pending}) {
        useSource(server.url(), outcome);
        EXPECT_FALSE(fetchAndActivate());
        EXPECT_EQ(RemoteConfig::info().lastFetchStatus, outcome);
    }
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(RemoteConfigTest, ACacheExpirationSparesTheServiceWhileTheLastFetchIsYoung) {
    pltest::LoopbackHttpServer server(200, R"({"k":"v"})");
    useSource(server.url());
    ASSERT_TRUE(fetchAndActivate(0));
    // The last fetch is seconds old at most, well under 3600, so this one succeeds without a
    // request and the count stays at 1. An expiration of 0 asks again and brings it to 2.
    ASSERT_TRUE(fetchAndActivate(3600));
    EXPECT_EQ(server.requests(), 1);
    ASSERT_TRUE(fetchAndActivate(0));
    EXPECT_EQ(server.requests(), 2);
}

}  // namespace
