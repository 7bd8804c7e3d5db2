/*
 * Plays the monetization layer headless against a scripted phone and checks what the player would
 * see and what the services log recorded. The fixture registers the shipped content and installs a
 * device profile; tests then start the game, advance it frame by frame and press interface
 * elements by name. Results are read from shared state: the log's records, the stored prefs, the
 * clock and the singletons of the managers. A test that changes the profile has to install it
 * again before starting the game.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/MonetizationContent.h"
#include "content/demo/RatingPanelDemo.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/FakeRating.h"
#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/NoInternetPanel.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/input/Input.h"
#include "platform/services/Toast.h"
#include "platform/store/Prefs.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"

namespace {

// The game as it runs headless, with the monetization layer's shipped resources and a scripted phone.
class MonetizationContentTest : public pltest::GameFixture {
protected:
    // The base fixture is set up first. Registering returns an error text, so the empty string
    // means success. The short review times let a review finish within the seconds the tests run.
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_EQ(content::registerMonetizationContent(pl::Application::assetDirectory()), "");
        profile_.services.review.latency = 0.1;
        profile_.services.review.coverTime = 0.5;
        pl::DeviceProfile::setCurrent(profile_);
    }

    /// A finger down for a few frames, then up, on the centre of the named element.
    void press(const char* element) {
        // The assertion leaves press alone, not the calling test, which goes on to its next check.
        pl::GameObject* target = pl::GameObject::find(element);
        ASSERT_NE(target, nullptr) << element;
        // The position is taken once, before the press, and used again for the release, because
        // the press may remove the element.
        const glm::vec2 at = target->getComponent<pl::RectTransform>()->screenRect().center();
        pl::Input::simulatePointer(true, at);
        // The finger stays down over several frames so that the interface sees it held before it
        // is lifted.
        runFrames(3);
        pl::Input::simulatePointer(false, at);
        runFrames(1);
    }
    // Takes a point on the real-time clock, not a duration. Game time would not do, because it
    // stands still while the popup is up. The slack keeps rounding in the summed steps from
    // costing one frame too many.
    void runUntilRealtime(double seconds) {
        while (pl::Time::realtimeExact() < seconds - pl::kClockSlack) runFrames(1);
    }
    static size_t count(const char* service, const char* name) {
        size_t n = 0;
        for (auto& r : pl::AnalyticsLog::records()) n += r["service"] == service && r["name"] == name;
        return n;
    }
    // The params are stored as JSON text, so they are compared as a string, to the letter. For
    // "Show" that is {"Monetization":{"InternetPopup":"Show"}}.
    static size_t popupReports(const char* what) {
        const std::string params = std::string(R"({"Monetization":{"InternetPopup":")") + what + R"("}})";
        size_t n = 0;
        for (auto& r : pl::AnalyticsLog::records()) n += r["name"] == "Extras" && r["params"] == params;
        return n;
    }
    // A popup that is closed may still be found by name until its destruction is carried out, so
    // one already queued counts as gone.
    static bool popupShown() {
        pl::GameObject* popup = pl::GameObject::find("InternetPanel");
        return popup && popup->getComponent<NoInternetPanel>() && !popup->destroyQueued();
    }

    pl::DeviceProfile profile_;
};

TEST_F(MonetizationContentTest, OfflineInPlayThePopupFreezesTheLevelHidesTheBannerAndItsRetryButtonEndsIt) {
    pl::Application::setHeadless(false);  // an activity is current, so toasts show
    profile_.systemLanguage = "en";
    // The network goes at 3 s and returns at 7.5 s; the times below are chosen around these two
    // points.
    profile_.schedule = {{3, false}, {7.5, true}};
    pl::DeviceProfile::setCurrent(profile_);
    startGame();
    AdsManager& ads = *AdsManager::Instance;
    ASSERT_TRUE(ads.InternetPanel) << "the ads manager's object carries the watch";
    EXPECT_TRUE(ads.Banners.BannerStatus);
    ads.Initialize_AdNetworks();  // as the accepted policy does; it starts the watch

    // At 4.2 s the network has been gone for 1.2 s.
    runUntilRealtime(4.2);  // the first check after the network went
    ASSERT_TRUE(popupShown());
    EXPECT_EQ(popupReports("Show"), 1u);
    EXPECT_EQ(pl::Time::timeScale(), 0);
    EXPECT_TRUE(pl::AudioListener::pause());
    EXPECT_FALSE(ads.Banners.BannerStatus);
    EXPECT_TRUE(ads.Banners.BannerWasActive);
    // Kept to show later that game time did not move while real time ran on to 7.5 s.
    const float gameTime = pl::Time::time();

    // A retry while still offline gives a toast and leaves the popup up.
    press("RetryButton");
    ASSERT_EQ(pl::ToastRecords::history().size(), 1u);
    EXPECT_EQ(pl::ToastRecords::history()[0].message, "No Internet Connection!");
    EXPECT_TRUE(popupShown());

    runUntilRealtime(7.5);  // back online, before the watch's next check
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(pl::Time::time(), gameTime);
    // The same press now succeeds and must undo the whole freeze: time scale, sound and banner.
    // The banner returns because BannerWasActive recorded that it was on.
    press("RetryButton");
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(popupReports("Hide"), 1u);
    EXPECT_EQ(pl::Time::timeScale(), 1);
    EXPECT_FALSE(pl::AudioListener::pause());
    EXPECT_TRUE(ads.Banners.BannerStatus);
    runFor(2);
    EXPECT_EQ(popupReports("Show"), 1u);  // the watch finds the network too and shows nothing again
}

// The level number is set before the game starts, since the review is asked for as a level starts.
// The count goes to 1 at the start and to 2 after the restart, then stays at 2 when the next level
// begins.
TEST_F(MonetizationContentTest, TheLevelNumberFiveAsksForTheStoreReviewAtEveryStartRestartsIncluded) {
    GameData::LevelNo(5);
    startGame();
    runFor(1);
    EXPECT_EQ(count("review", "launchReviewFlow"), 1u);
    EXPECT_FALSE(FakeRating::instance->Popup->activeSelf()) << "the review is launched without the star panel";

    gm().ResestAllGame();
    runFor(5);
    EXPECT_EQ(count("review", "launchReviewFlow"), 2u);
    gm().NextLevel();
    runFor(2);
    EXPECT_EQ(count("review", "launchReviewFlow"), 2u);
}

// Goes through the real buttons, so it covers the order the panel imposes: Submit cannot be
// pressed before a star is. Four stars are stored as 4, the panel closes and the store review
// follows.
TEST_F(MonetizationContentTest, TheStarPanelTakesItsChoiceThroughItsButtons) {
    content::buildRatingPanelDemo();
    runFrames(2);
    EXPECT_FALSE(pl::GameObject::find("Submit")) << "hidden until a star is chosen";
    press("Star4");
    press("Submit");
    runFor(1);
    EXPECT_EQ(pl::Prefs::getInt("Rating"), 4);
    EXPECT_EQ(pl::Prefs::getInt("IsRated"), 1);
    EXPECT_FALSE(FakeRating::instance->Popup->activeSelf());
    EXPECT_EQ(count("review", "launchReviewFlow"), 1u);
}

TEST_F(MonetizationContentTest, BadMonetizationFilesAreOneLineNamingFileAndPath) {
    struct Case {
        const char* file;
        const char* text;
        std::string expected;  ///< after "<dir>/<file>: "
    };
    // Each text has one fault. The first row, for instance, has a valid application id, so the
    // message can only be about the host.
    const Case cases[] = {
        {"config/build.json", R"({"store": {"host": "evil.example/x?y", "applicationId": "com.a"}})",
         R"($.store.host: expected a host name (letters, digits, '.', '-'), got "evil.example/x?y")"},
        {"config/build.json", R"({"store": {"applicationId": "com.a&b=c"}})",
         R"($.store.applicationId: expected an application id (letters, digits, '.', '_'), got "com.a&b=c")"},
        {"scenes/rating.json", R"({"stars": 0})", "$.stars: expected"},
        {"scenes/internet.json", R"({"InternetPanelManager": {"Visibility": "Sometimes"}})",
         "$.InternetPanelManager.Visibility: expected"},
    };
    const auto shipped = pl::Application::assetDirectory();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto dir = dataDir() / "assets";
        // The folder is rebuilt for each case, so the file spoilt by the case before is back to
        // its shipped text.
        std::filesystem::remove_all(dir);
        for (const char* file : {"config/build.json", "scenes/rating.json", "scenes/internet.json"}) {
            std::filesystem::create_directories((dir / file).parent_path());
            std::filesystem::copy_file(shipped / file, dir / file);
        }
        // Replaces one of the three copies. The other two stay valid, so the error has to name
        // this file.
        std::ofstream(dir / c.file, std::ios::trunc) << c.text;
        const std::string error = content::registerMonetizationContent(dir);
        // Checks the beginning only, as some rows stop at "expected" and leave the rest of the
        // wording open.
        EXPECT_EQ(error.rfind((dir / c.file).string() + ": " + c.expected, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

}  // namespace
