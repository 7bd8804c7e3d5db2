/*
 * Checks how a star rating is collected, stored and reported, and when it leads on to the store's
 * review flow or, on failure, to the store page. The tests build the components, let the first
 * preparation finish, act on the panel, and then read the outcome from preferences, the recent log
 * and the analytics records. Those records are counted per launch, so a test with several cases
 * calls relaunch before each one. The device profile sets the timing, and the waits are chosen to
 * outlast it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MonetizationFixture.h"
#include "monetization/services/AppRating.h"
#include "monetization/services/FakeRating.h"
#include "platform/core/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace {

// The store review and a star panel of five stars, as a scene sets them up; the review service answers
// after 0.1 s and its card covers the app for 1 s.
class RatingTest : public pltest::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        // The edit goes into profile_, which relaunch applies again, so these timings also hold
        // for later launches of the same test.
        useProfile([](pl::DeviceProfile& p) {
            p.services.review.latency = 0.1;
            p.services.review.coverTime = 1;
        });
    }

    AppRating& addStoreReview() {
        // Created inactive so that the host and the application id are in place before the
        // component becomes active.
        pl::GameObject& go = pl::GameObject::createInactive("AppRating");
        auto& review = go.addComponent<AppRating>();
        review.storeHost = "store.example";
        review.applicationId = "com.maker.game";
        go.setActive(true);
        return review;
    }
    FakeRating& addStarPanel() {
        pl::GameObject& root = pl::GameObject::createInactive("FakeRating");
        auto& rating = root.addComponent<FakeRating>();
        // Stars and button sit under the popup, so hiding it hides them too. The stars start
        // inactive, so a star that is shown is one that Rate turned on.
        pl::GameObject& popup = pl::GameObject::create("Popup", &root.transform());
        for (int i = 0; i < 5; ++i) {
            pl::GameObject& star = pl::GameObject::create("Star" + std::to_string(i + 1), &popup.transform());
            star.setActive(false);
            rating.stars.emplace_back(&star);
        }
        rating.Submit = &pl::GameObject::create("Submit", &popup.transform()).addComponent<pl::Button>();
        rating.Popup = &popup;
        root.setActive(true);
        return rating;
    }
    /// Both, past the review flow's preparation.
    FakeRating& startScene() {
        addStoreReview();
        FakeRating& rating = addStarPanel();
        runFor(0.2f);
        return rating;
    }
    static std::vector<bool> starsShown(const FakeRating& rating) {
        std::vector<bool> shown;
        for (const auto& s : rating.stars) shown.push_back(s->activeSelf());
        return shown;
    }
    static size_t calls(const char* name) {
        size_t n = 0;
        for (auto& r : recordsOf("review", "call")) n += r["name"] == name;
        return n;
    }
    static std::vector<std::string> storePagesOpened() {
        std::vector<std::string> urls;
        for (auto& r : recordsOf("browser", "call")) {
            EXPECT_FALSE(r["launched"].get<bool>()) << "headless runs launch nothing";
            urls.push_back(r["url"].get<std::string>());
        }
        return urls;
    }
    // rfind at position 0 tests for a prefix: {"Rate":"4"} is kept, other Extras events are left
    // out.
    static std::vector<std::string> rateReports() {
        std::vector<std::string> out;
        for (auto& r : recordsOf("appmetrica", "event"))
            if (r["name"] == "Extras" && r["params"].get<std::string>().rfind(R"({"Rate")", 0) == 0)
                out.push_back(r["params"].get<std::string>());
        return out;
    }

    // Made up of the host and the id that addStoreReview sets, so they have to change together.
    static constexpr const char* kStorePage = "https://store.example/store/apps/details?id=com.maker.game";
};

TEST_F(RatingTest, SubmitIsOfferedOnceAStarIsChosenAndTheLastChoiceShows) {
    FakeRating& rating = startScene();
    EXPECT_FALSE(rating.Submit->gameObject().activeSelf());
    EXPECT_EQ(rating.StarsCount, 0);
    rating.Rate(2);
    EXPECT_EQ(starsShown(rating), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_TRUE(rating.Submit->gameObject().activeSelf());
    rating.Rate(5);
    EXPECT_EQ(starsShown(rating), std::vector<bool>(5, true));
    EXPECT_EQ(rating.StarsCount, 5);
    rating.Rate(1);
    EXPECT_EQ(starsShown(rating), (std::vector<bool>{true, false, false, false, false}));
}

TEST_F(RatingTest, ASubmissionIsStoredAndReportedAndOnlyAboveThreeStarsLeadsToTheStoreReview) {
    for (int stars = 1; stars <= 5; ++stars) {
        SCOPED_TRACE(stars);
        relaunch();
        // The data folder outlives a relaunch, so the Rating and IsRated of the previous pass
        // would still be stored. The log is cleared for the same reason: a "Rate Original" left
        // from four stars would satisfy the check for five.
        pl::Prefs::deleteAll();  // a fresh installation
        pl::Log::clearRecent();
        FakeRating& rating = startScene();
        EXPECT_EQ(FakeRating::onetime(), 0);
        rating.Rate(stars);
        rating.Submit->onClick.invoke();
        runFor(1.5f);  // past the review card

        EXPECT_EQ(pl::Prefs::getInt("Rating"), stars);
        EXPECT_EQ(pl::Prefs::getInt("IsRated"), 1);
        EXPECT_FALSE(rating.Popup->activeSelf());
        EXPECT_EQ(rateReports(), std::vector<std::string>{R"({"Rate":")" + std::to_string(stars) + R"("})"});
        EXPECT_EQ(calls("launchReviewFlow"), stars > 3 ? 1u : 0u);
        EXPECT_EQ(logged("Rate Original"), stars > 3);
        EXPECT_TRUE(storePagesOpened().empty());
    }
}

TEST_F(RatingTest, TheRatingLevelLaunchesTheFlowPreparedAtSceneStartAndEachLaterLaunchPreparesAfresh) {
    FakeRating& rating = startScene();
    EXPECT_TRUE(logged("Review Initialized"));
    EXPECT_EQ(calls("requestReviewFlow"), 1u);
    // Uses the flow requested at scene start, so requests stay at 1 while launches go from 0 to 1.
    // The launch uses up _playReviewInfo, which is why the second call has to request again and
    // both counts reach 2.
    rating.ShowFakeRatingPanel();
    runFor(1.5f);
    EXPECT_EQ(calls("requestReviewFlow"), 1u);
    EXPECT_EQ(calls("launchReviewFlow"), 1u);
    EXPECT_FALSE(AppRating::instance->_playReviewInfo);

    rating.ShowFakeRatingPanel();
    runFor(1.5f);
    EXPECT_EQ(calls("requestReviewFlow"), 2u);
    EXPECT_EQ(calls("launchReviewFlow"), 2u);
    EXPECT_TRUE(storePagesOpened().empty());
    EXPECT_TRUE(rateReports().empty());
}

TEST_F(RatingTest, AFailingReviewServiceOpensTheStorePageInstead) {
    struct Case {
        const char* profile;
        size_t pagesOnLaunch;  ///< the forced preparation and the launch each open it when they fail
    };
    // With review-fails.json the launch first forces a new preparation, and both steps fail,
    // giving two pages. In the second case only the launch is set to fail, giving one.
    for (const Case c : {Case{"review-fails.json", 2}, Case{nullptr, 1}}) {
        SCOPED_TRACE(c.profile ? c.profile : "launch fails");
        relaunch();
        if (c.profile) {
            ASSERT_TRUE(pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles" / c.profile, profile_));
        } else {
            profile_ = {};
            profile_.services.review.launch = pl::FlowOutcome::Error;
        }
        // Both branches replace profile_ as a whole and with it the latency from SetUp. It is put
        // back before setCurrent, since startScene waits only 0.2 s for the first preparation.
        profile_.services.review.latency = 0.1;
        pl::DeviceProfile::setCurrent(profile_);

        FakeRating& rating = startScene();
        EXPECT_TRUE(storePagesOpened().empty()) << "a failed preparation at scene start is silent";
        rating.ShowFakeRatingPanel();
        runFor(0.5f);
        EXPECT_EQ(storePagesOpened(), std::vector<std::string>(c.pagesOnLaunch, kStorePage));
    }
}

TEST_F(RatingTest, ASecondStoreReviewRemovesItselfAndANewStarPanelReplacesTheOld) {
    AppRating& first = addStoreReview();
    pl::Ref<pl::GameObject> olderPanel = &addStarPanel().gameObject();
    runFrames(1);
    AppRating& second = addStoreReview();
    pl::Ref<pl::GameObject> secondObject = &second.gameObject();
    FakeRating& newer = addStarPanel();
    runFrames(2);
    // Duplicates are settled in opposite ways: the older AppRating stays and the newcomer's whole
    // object goes, while the newer FakeRating takes over and the old panel loses only its
    // component.
    EXPECT_EQ(AppRating::instance.get(), &first);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(FakeRating::instance.get(), &newer);
    ASSERT_TRUE(olderPanel);
    EXPECT_EQ(olderPanel->getComponent<FakeRating>(), nullptr);
}

}  // namespace
