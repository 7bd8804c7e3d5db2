/*
 * Runs the Firebase start-up against a scripted device and checks what it serves, stores, logs and
 * reports. Initialize starts a chain of dependency check, fetch and activation that moves between
 * workers and frames, so the helpers alternate idle waits with frames before anything is asserted.
 * Once isConfigReady is true the getters answer from the fetched values. Before that they answer
 * from a preference named Remote_ plus the key, or else with the caller's default, which they
 * store. The AdsSettings entry ends up in AdsManager instead, and ParseData is also called
 * directly with good and broken texts. Latency, status and source are scripted before Initialize
 * in each case.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "MonetizationFixture.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/FirebaseManager.h"
#include "monetization/services/RemoteReport.h"
#include "monetization/services/ThreadDispatcher.h"
#include "platform/desktop/LoopbackHttpServer.h"
#include "platform/desktop/ServiceWorker.h"
#include "platform/services/FirebaseAnalytics.h"
#include "platform/services/FirebaseApp.h"
#include "support/Allocations.h"

namespace {

// AdsSettings holds JSON text inside a JSON string, so its quotes are escaped here and it has to
// be parsed a second time. The two numbers are strings just past the 32-bit range: 4294967297 is
// 2^32 + 1 and 2147483648 is 2^31.
constexpr const char* kRemote =
    R"({"AdsSettings":"{\"HeelIndex1\":2,\"ShowAdMob\":true}","word":"remote","flag":"true",)"
    R"("wide":"4294967297","negative":"2147483648"})";

// "... Last fetch time MM/dd/yyyy HH:mm:ss." with digits where the pattern has 9.
bool matchesDateLine(const std::string& line) {
    const std::string prefix = "RemoteConfig data loaded and ready for use. Last fetch time ";
    const std::string pattern = "99/99/9999 99:99:99.";
    // The exact length is checked first, so the loop can index prefix.size() + i without running
    // past the end of the line.
    if (line.size() != prefix.size() + pattern.size() || line.rfind(prefix, 0) != 0) return false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = line[prefix.size() + i];
        // The conditional binds looser than == and !=, so a 9 in the pattern asks for a digit and
        // every other character must match itself. The cast matters because isdigit is undefined
        // for negative char values.
        if (pattern[i] == '9' ? !std::isdigit(static_cast<unsigned char>(c)) : c != pattern[i]) return false;
    }
    return true;
}

class FirebaseManagerTest : public pltest::MonetizationFixture {
protected:
    // The base set-up opens the preferences and installs the device profile. The dispatcher is
    // then set up before any test can start the chain, which relies on frames to drain its
    // answers.
    void SetUp() override {
        MonetizationFixture::SetUp();
        ThreadDispatcher::Initialize();
    }
    /// Starts the chain and waits until it can go no further.
    void startAndSettle() {
        FirebaseManager::Initialize(storedConsent_);
        // Each hop is a worker answer or a frame's drain; a few rounds cover the whole chain.
        settle();
    }
    // The source is set before the chain starts, since the fetch reads it. A failed ASSERT here
    // leaves only this helper, not the calling test, so the test body would still carry on.
    void activate(const std::string& remote) {
        useRemoteValues(remote);
        startAndSettle();
        ASSERT_TRUE(FirebaseManager::isConfigReady);
    }
    void settle() {
        for (int i = 0; i < 10; ++i) {
            // The wait comes before the frame so that an answer already produced by a worker is
            // there for that frame to drain. The other way round, each round would drain only what
            // the previous one left.
            ASSERT_TRUE(pl::ServiceWorker::waitAllIdle());
            runFrames(1);
        }
    }
    static int linesStartingWith(const std::string& prefix) {
        int n = 0;
        // rfind with position 0 can match only at the start of the line, and the comparison adds 0
        // or 1 to the count.
        for (const auto& l : pl::Log::recent()) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    static std::vector<std::string> consentsSent() {
        std::vector<std::string> out;
        // One field stands for the whole record here. The activation test compares all four
        // consent fields of a record.
        for (const auto& r : recordsOf("firebase", "consent")) out.push_back(r["consent"]["AdStorage"]);
        return out;
    }

    bool storedConsent_ = true;  ///< what the ads start-up hands Initialize
};

TEST_F(FirebaseManagerTest, AvailableDependenciesLeadToActiveValuesAndTheAdsSettings) {
    // Overrides the fixture's true before activate passes it on, so the record below must read
    // Denied in all four fields.
    storedConsent_ = false;
    activate(kRemote);
    EXPECT_TRUE(FirebaseManager::hasInitialized);
    EXPECT_EQ(pl::FirebaseApp::logLevel(), pl::FirebaseLogLevel::Error);
    EXPECT_EQ(helperLines(), std::vector<std::string>{"I/QMMonetization: Initializing Firebase..."});

    // Keeps only the lines that belong to the chain, in logged order, so unrelated lines cannot
    // shift the indexes checked below.
    std::vector<std::string> chain;
    for (const auto& l : pl::Log::recent())
        if (l.rfind("Enabling", 0) == 0 || l.rfind("RemoteConfig", 0) == 0 || l.rfind("Cloud", 0) == 0 ||
            l.rfind("{", 0) == 0)
            chain.push_back(l);
    // Fatal on purpose: the indexing that follows would read past the end of a shorter list.
    ASSERT_EQ(chain.size(), 6u);
    EXPECT_EQ(chain[0], "Enabling firebase Analytics");
    EXPECT_EQ(chain[1], "Enabling firebase RemoteConfig");
    EXPECT_EQ(chain[2], "RemoteConfig Fetching remote data...");
    EXPECT_TRUE(matchesDateLine(chain[3])) << chain[3];
    EXPECT_EQ(chain[4], "Cloud RemoteValues : " + pl::Prefs::getString("RemoteValues"));
    // The inner text of AdsSettings after one level of unescaping, exactly as the service
    // delivered it.
    EXPECT_EQ(chain[5], R"({"HeelIndex1":2,"ShowAdMob":true})");

    EXPECT_EQ(AdsManager::RemoteSettings().HeelIndex1, 2);
    EXPECT_TRUE(AdsManager::RemoteSettings().ShowAdMob);
    EXPECT_EQ(AdsManager::RemoteSettings().FirstAdLvlsSkip, 5) << "missing keys keep the defaults";
    EXPECT_TRUE(pl::FirebaseAnalytics::analyticsCollectionEnabled());

    const auto consent = recordsOf("firebase", "consent");
    ASSERT_EQ(consent.size(), 1u);
    EXPECT_EQ(
        consent[0]["consent"].dump(),
        R"({"AdStorage":"Denied","AnalyticsStorage":"Denied","AdUserData":"Denied","AdPersonalization":"Denied"})");
    const auto events = recordsOf("appmetrica", "event");
    // One activation reports once, with the settings nested as an object under RemoteSettings
    // rather than as quoted text.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["name"], "Monetization");
    EXPECT_EQ(events[0]["params"], R"({"RemoteSettings":{"HeelIndex1":2,"ShowAdMob":true}})");
}

TEST_F(FirebaseManagerTest, WhicheverComesLaterTheDependencyAnswerOrTheAppliedConsentHandsOnTheLatestConsent) {
    // The fixture starts each launch with zero latency. One second keeps the dependency answer
    // away while the consent is applied, and the 1.2 seconds run below carry the chain past it.
    useProfile([](pl::DeviceProfile& p) { p.firebaseLatencySeconds = 1; });
    FirebaseManager::Initialize(true);
    FirebaseManager::UpdateConsentStatus(false);  // applied before the dependencies are known
    EXPECT_TRUE(consentsSent().empty());
    runFor(1.2f);
    settle();
    // Exactly one record is expected, so the true given to Initialize must not be sent at any
    // point, not even before the Denied.
    EXPECT_EQ(consentsSent(), std::vector<std::string>{"Denied"}) << "the applied consent, not the stored one";

    FirebaseManager::UpdateConsentStatus(true);  // applied later: sent at once
    EXPECT_EQ(consentsSent(), (std::vector<std::string>{"Denied", "Granted"}));
}

TEST_F(FirebaseManagerTest, UseLogsRaisesTheSdkLogLevelToInfo) {
    // Written before Initialize, because the level is checked straight after that call with no
    // frame in between. With the preference unset the level is Error, as the activation test
    // shows.
    pl::Prefs::setInt("UseLogs", 1);
    FirebaseManager::Initialize(true);
    EXPECT_EQ(pl::FirebaseApp::logLevel(), pl::FirebaseLogLevel::Info);
}

TEST_F(FirebaseManagerTest, UnavailableDependenciesStopTheChainSilently) {
    useProfile([](pl::DeviceProfile& p) { p.dependencyStatus = pl::DependencyStatus::UnavailableUpdaterequired; });
    // Empties the log so that the check for silence below covers only what the chain itself
    // writes.
    pl::Log::clearRecent();
    startAndSettle();
    FirebaseManager::UpdateConsentStatus(true);  // the ads start-up's later call after consent gathering
    EXPECT_FALSE(FirebaseManager::hasInitialized);
    EXPECT_FALSE(FirebaseManager::isConfigReady);
    EXPECT_TRUE(recordsOf("firebase", "consent").empty());
    // The streamed front() is evaluated only when the check fails, so it is not reached while the
    // list is empty.
    EXPECT_TRUE(pl::Log::recent().empty()) << pl::Log::recent().front();
    EXPECT_EQ(FirebaseManager::GetRemoteValueString("word", "fallback"), "fallback");
}

TEST_F(FirebaseManagerTest, AFailedFetchLogsOneLineNamingTheStatusAndStaysNotReady) {
    struct Case {
        pl::FetchStatus outcome;
        bool sourceExists;
        const char* status;
    };
    // In the third row the scripted outcome is Success but the source file does not exist, and the
    // status reported is still Failure.
    const Case cases[] = {{pl::FetchStatus::Failure, true, "Failure"},
                          {pl::FetchStatus::Pending, true, "Pending"},
                          {pl::FetchStatus::Success, false, "Failure"}};
    for (const auto& c : cases) {
        relaunch();
        // SetUp initialised the dispatcher for the first launch only, so each relaunch has to do
        // it again before the chain starts.
        ThreadDispatcher::Initialize();
        // Comes before the profile edit because it points remoteSource at the file it writes. In
        // the opposite order it would undo the absent path of the third row.
        useRemoteValues(kRemote);
        useProfile([&](pl::DeviceProfile& p) {
            p.fetchOutcome = c.outcome;
            if (!c.sourceExists) p.remoteSource = (dataDir() / "absent.json").string();
        });
        startAndSettle();
        EXPECT_FALSE(FirebaseManager::isConfigReady);
        EXPECT_EQ(linesStartingWith("RemoteConfig FetchComplete"), 1);
        EXPECT_TRUE(
            logged(std::string("RemoteConfig FetchComplete was unsuccessful info.LastFetchStatus : ") + c.status));
        EXPECT_EQ(linesStartingWith("RemoteConfig data loaded"), 0);
        // The first case stores "fallback" on disk and relaunch keeps the data, so the later cases
        // may serve the stored copy. Both hold the same text, so the check fits every row.
        EXPECT_EQ(FirebaseManager::GetRemoteValueString("word", "fallback"), "fallback");
    }
}

TEST_F(FirebaseManagerTest, RemoteValuesArriveOverHttpFromALoopbackServer) {
    // Lives until the end of the test, so it is still listening while the chain fetches. The
    // request count at the end shows that one start means one request.
    pltest::LoopbackHttpServer server(200, kRemote);
    useProfile([&](pl::DeviceProfile& p) { p.remoteSource = server.url(); });
    startAndSettle();
    ASSERT_TRUE(FirebaseManager::isConfigReady);
    EXPECT_EQ(FirebaseManager::GetRemoteValueString("word", "fallback"), "remote");
    EXPECT_EQ(AdsManager::RemoteSettings().HeelIndex1, 2);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(FirebaseManagerTest, FirstLaunchOfflineServesAndStoresTheDefaults) {
    // Initialize is not called here, so each getter takes the path used before activation and
    // writes its default under the prefixed key.
    EXPECT_EQ(FirebaseManager::GetRemoteValueString(FirebaseManager::kLevelOrderKey, R"({"set":"Default"})"),
              R"({"set":"Default"})");
    EXPECT_EQ(FirebaseManager::GetRemoteValueInteger("count", 7), 7);
    EXPECT_TRUE(FirebaseManager::GetRemoteValueBoolean("show", true));
    EXPECT_FALSE(FirebaseManager::GetRemoteValueBoolean("other", false));
    EXPECT_EQ(pl::Prefs::getString("Remote_lvl_order_test"), R"({"set":"Default"})");
    EXPECT_EQ(pl::Prefs::getInt("Remote_count"), 7);
    // Booleans are stored as integers, 1 for true and 0 for false.
    EXPECT_EQ(pl::Prefs::getInt("Remote_show"), 1);
    EXPECT_EQ(pl::Prefs::getInt("Remote_other"), 0);
    EXPECT_FALSE(pl::Prefs::hasKey("Remote_AdsSettings"));
}

TEST_F(FirebaseManagerTest, ASecondLaunchBeforeActivationServesWhatTheFirstStored) {
    FirebaseManager::GetRemoteValueString("word", "first");
    FirebaseManager::GetRemoteValueInteger("count", 7);
    FirebaseManager::GetRemoteValueBoolean("show", true);
    pl::Prefs::setInt("Remote_two", 2);  // a boolean entry holding 2
    // Ends the engine and opens the same data folder again, so whatever is served next has come
    // through the stored preferences. The defaults passed from here on differ from the stored
    // values to tell the two apart.
    relaunch();
    EXPECT_EQ(FirebaseManager::GetRemoteValueString("word", "second"), "first");
    EXPECT_EQ(FirebaseManager::GetRemoteValueInteger("count", 9), 7);
    EXPECT_TRUE(FirebaseManager::GetRemoteValueBoolean("show", false));
    // Only a stored 1 reads as true. The 2 gives false even though the caller's default is true.
    EXPECT_FALSE(FirebaseManager::GetRemoteValueBoolean("two", true));
    EXPECT_EQ(pl::Prefs::getString("Remote_word"), "first");
    EXPECT_EQ(pl::Prefs::getInt("Remote_two"), 2) << "a stored value is served, not rewritten";
}

TEST_F(FirebaseManagerTest, OnceActiveTheServiceValueIsServedAndStoredEvenForAMissingKey) {
    pl::Prefs::setString("Remote_gone", "old");
    pl::Prefs::setInt("Remote_gone_n", 5);
    pl::Prefs::setInt("Remote_gone_b", 1);
    activate(kRemote);
    // After activation an absent key yields the empty value of its type, and this beats both the
    // caller's default and the older stored value.
    EXPECT_EQ(FirebaseManager::GetRemoteValueString("gone", "default"), "");
    EXPECT_EQ(FirebaseManager::GetRemoteValueInteger("gone_n", 3), 0);
    EXPECT_FALSE(FirebaseManager::GetRemoteValueBoolean("gone_b", true));
    // The fallbacks "x" and 9 differ from the expected values, so an entry that had been deleted
    // rather than overwritten would fail here.
    EXPECT_EQ(pl::Prefs::getString("Remote_gone", "x"), "");
    EXPECT_EQ(pl::Prefs::getInt("Remote_gone_n", 9), 0);
    EXPECT_EQ(pl::Prefs::getInt("Remote_gone_b", 9), 0);

    EXPECT_EQ(FirebaseManager::GetRemoteValueString("word", "default"), "remote");
    EXPECT_TRUE(FirebaseManager::GetRemoteValueBoolean("flag", false));
    EXPECT_EQ(FirebaseManager::GetRemoteValueInteger("wide", 0), 1) << "low 32 bits of 2^32 + 1";
    // 2^31 keeps its bit pattern when cut to 32 bits, and read as a signed number that is the
    // lowest int.
    EXPECT_EQ(FirebaseManager::GetRemoteValueInteger("negative", 0), INT32_MIN);
    EXPECT_EQ(pl::Prefs::getInt("Remote_wide"), 1);
}

TEST_F(FirebaseManagerTest, ParseDataIgnoresShortTextsAndDropsUnreadableOnes) {
    AdsRemoteSettings before;
    // The default of this field is 0, so 3 can tell settings left alone from settings reset.
    before.HeelIndex1 = 3;
    AdsManager::SetRemoteSettings(before);
    const std::string stored = pl::Prefs::getString("RemoteValues");
    pl::Log::clearRecent();
    // The first three texts have at most two characters and pass without a log line. The other
    // three, an object whose sole field is mistyped, plain words and an array, each log one
    // dropped line.
    for (const char* text : {"", "{}", "[]", R"({"HeelIndex1":"four"})", "not json", "[1,2,3]"})
        FirebaseManager::ParseData(text);
    EXPECT_EQ(AdsManager::RemoteSettings().HeelIndex1, 3);
    EXPECT_EQ(pl::Prefs::getString("RemoteValues"), stored);
    EXPECT_TRUE(pl::AnalyticsLog::records().empty());
    EXPECT_EQ(linesStartingWith("RemoteConfig AdsSettings dropped : "), 3) << "only the unreadable ones";
    // The total equals the count of dropped lines, which proves that the short texts logged
    // nothing at all.
    EXPECT_EQ(pl::Log::recent().size(), 3u);
}

TEST_F(FirebaseManagerTest, ParseDataKeepsTheDefaultOfAMistypedFieldAndAppliesTheRest) {
    pl::Log::clearRecent();
    FirebaseManager::ParseData(R"({"ShowLevelComplete":true,"HeelIndex1":"1"})");
    EXPECT_TRUE(AdsManager::RemoteSettings().ShowLevelComplete);
    // The string "1" is not converted to a number. The field stays at 0 while its valid neighbour
    // is still applied.
    EXPECT_EQ(AdsManager::RemoteSettings().HeelIndex1, 0);
    EXPECT_EQ(linesStartingWith("RemoteConfig AdsSettings default kept : $.HeelIndex1: expected integer, got string"),
              1);
    EXPECT_EQ(linesStartingWith("RemoteConfig AdsSettings dropped"), 0);
}

TEST_F(FirebaseManagerTest, TheOverlayPageShowsEachKeyServedWithItsValueAndWhereItCameFrom) {
    pl::OverlayLines lines;
    // Refills the one shared object and returns copies, so a page taken earlier stays valid after
    // the next call.
    auto page = [&lines] {
        lines.clear();
        RemoteReport::Describe(lines);
        return std::vector<std::string>(lines.begin(), lines.end());
    };
    auto has = [](const std::vector<std::string>& all, const std::string& line) {
        return std::find(all.begin(), all.end(), line) != all.end();
    };
    EXPECT_EQ(page(), (std::vector<std::string>{"Firebase dependencies not available, values not activated",
                                                "Fetch: Pending", "AdsSettings: not read yet"}));

    // The three keys are set up to have different origins: word finds a stored value, count finds
    // none and uses the default, and flag is read only after activation. The first two are not
    // read again, so they keep their origins on the active page.
    pl::Prefs::setString("Remote_word", "kept");
    FirebaseManager::GetRemoteValueString("word", "local");
    FirebaseManager::GetRemoteValueInteger("count", 7);
    activate(kRemote);
    FirebaseManager::GetRemoteValueBoolean("flag", false);
    const auto active = page();
    EXPECT_EQ(active.at(0), "Firebase dependencies available, values activated");
    EXPECT_TRUE(active.at(1).starts_with("Fetch: Success at ")) << active.at(1);
    // Whole lines are compared, so the column padding is part of what is checked.
    // NextInterstitialDelay is not in the remote text and shows its default.
    for (const char* line : {"AdsSettings (fetched):", "  HeelIndex1 = 2", "  ShowAdMob = true",
                             "  NextInterstitialDelay = 10", "count                default  7",
                             "flag                 fetched  true", "word                 stored   kept"})
        EXPECT_TRUE(has(active, line)) << line;
    if (pltest::kCountsAllocations) {
        const long before = pltest::allocations();
        // Describe is called directly because the page helper copies the lines and would allocate.
        // The object was filled by the last page call, so its storage can be reused.
        lines.clear();
        RemoteReport::Describe(lines);
        EXPECT_EQ(pltest::allocations() - before, 0) << "an open page rewrites its kept lines";
    }

    relaunch();
    // Asking for the settings is the only step between the relaunch and the page, and the heading
    // then says stored instead of "not read yet".
    AdsManager::RemoteSettings();
    const auto next = page();
    EXPECT_TRUE(has(next, "AdsSettings (stored):"));
    EXPECT_TRUE(has(next, "  HeelIndex1 = 2"));
    // Three fixed lines, for dependencies, fetch and the settings heading, plus nine settings
    // fields. A served key would add to this.
    EXPECT_EQ(next.size(), 3u + 9u) << "no key served yet in this launch";
}

TEST_F(FirebaseManagerTest, TheOverlayPageSaysWhyAFetchFailed) {
    useProfile([&](pl::DeviceProfile& p) { p.remoteSource = (dataDir() / "absent.json").string(); });
    startAndSettle();
    pl::OverlayLines lines;
    RemoteReport::Describe(lines);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines[1].starts_with("Fetch: Failure (")) << lines[1];
    // The reason in parentheses must name the source that could not be read, not only the status.
    EXPECT_NE(lines[1].find("absent.json"), std::string::npos) << lines[1];
}

}  // namespace
