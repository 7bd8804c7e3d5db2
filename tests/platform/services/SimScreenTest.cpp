// The simulated phone screen: covers hold the game and take focus, dialogs only take focus, banner views
// are sized and placed in dp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/Gui.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/RenderModule.h"
#include "platform/services/SimScreen.h"
#include "platform/services/SimScreenState.h"
#include "support/EngineFixture.h"

namespace {

// Counts what the game gets: frames, a routine's real-time ticks, focus notifications, button clicks.
class GameProbe : public pl::Component {
public:
    void Start() override { startRoutine(tickEveryTenth()); }
    void Update() override {
        ++updates;
        // Presses are watched in two ways, here by polling the input and in OnGUI by a button, so
        // a test can tell that neither path reaches the game.
        if (pl::Input::getMouseButtonUp(0)) ++pointerUps;
    }
    void OnApplicationFocus(bool focused) override { focus.push_back(focused); }
    void OnGUI() override {
        // The button fills the whole screen, so a click that gets through to the game counts
        // wherever it lands.
        if (pl::Gui::button({0, 0, static_cast<float>(pl::Screen::width()), static_cast<float>(pl::Screen::height())},
                            "Game"))
            ++gameClicks;
    }
    pl::Routine tickEveryTenth() {
        for (;;) {
            // The wait is on real time, which runs on under a cover while game time stands still.
            // The routine never ends by itself.
            co_await pl::Wait::realtime(0.1f);
            ++routineTicks;
        }
    }
    int updates = 0, routineTicks = 0, gameClicks = 0, pointerUps = 0;
    std::vector<bool> focus;
};

// Runs the simulated screen without a window: the render module gets a null one, and input comes
// from simulated pointers. The probe stands in for the game, and events_ keeps the order in which
// cover callbacks arrive.
class SimScreenTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().addModule(&input_);
        engine().addModule(&render_);
        probe_ = &pl::GameObject::create("Probe").addComponent<GameProbe>();
        // Gives the probe a frame before the test body. Tests take its counters as a starting
        // point and compare against them rather than against zero.
        runFrames(1);
    }
    void TearDown() override {
        EngineFixture::TearDown();
        pl::Screen::setSize(pl::Screen::kDefaultWidth, pl::Screen::kDefaultHeight);  // device facts outlive engines
        pl::SimScreen::setDensity(360);
    }
    /// Presses and releases the primary pointer at a top-left pixel.
    void click(glm::vec2 topLeft) {
        // Pointer positions count from the bottom, so y is flipped: on a screen 960 high, 54
        // pixels from the top becomes 906.
        const glm::vec2 at{topLeft.x, static_cast<float>(pl::Screen::height()) - topLeft.y};
        pl::Input::simulatePointer(true, at);
        runFrames(1);
        pl::Input::simulatePointer(false, at);
        // A click takes three frames in all, one pressed and two released, or 0.06 seconds. Tests
        // that count frames or sit close to a deadline have to include them.
        runFrames(2);
    }
    // A cover request whose callbacks write to events_. The kind, the reward time and the close
    // button's delay keep their defaults until a test sets them.
    pl::CoverRequest ad(double seconds) {
        pl::CoverRequest request;
        request.network = "AppLovin";
        request.format = "Interstitial";
        request.adUnitId = "unit";
        request.seconds = seconds;
        request.onClosed = [this](pl::CoverEnd end) {
            events_.push_back(end == pl::CoverEnd::Player ? "closed by player" : "timed out");
        };
        request.onRewardEarned = [this] { events_.push_back("reward"); };
        return request;
    }
    pl::InputModule input_;
    pl::RenderModule render_{nullptr};
    // Built from render_, so it has to be declared after it.
    pl::ImGuiLayer gui_{render_};
    GameProbe* probe_ = nullptr;
    std::vector<std::string> events_;
};

TEST_F(SimScreenTest, CoverHoldsTheGameWhileRealTimeGoesOnThenGivesItBack) {
    const int updates = probe_->updates, ticks = probe_->routineTicks;
    const double gameTime = pl::Time::timeExact(), realTime = pl::Time::realtimeExact();
    pl::SimScreen::openCover(ad(1.0));
    // Focus is reported lost by the opening itself, before another frame has run.
    EXPECT_EQ(probe_->focus, std::vector<bool>{false});

    runFor(0.5f);
    EXPECT_TRUE(pl::SimScreen::covered());
    EXPECT_EQ(probe_->updates, updates);
    EXPECT_EQ(probe_->routineTicks, ticks);
    EXPECT_EQ(pl::Time::timeExact(), gameTime);
    EXPECT_NEAR(pl::Time::realtimeExact(), realTime + 0.5, 1e-6);
    EXPECT_TRUE(pl::AudioListener::silent());
    EXPECT_FALSE(pl::AudioListener::pause()) << "the game's own pause stays the game's";

    // With the 0.5 seconds above this makes 1.1, just past the ad's length of 1.0.
    runFor(0.6f);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_EQ(events_, std::vector<std::string>{"timed out"});
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true}));
    EXPECT_FALSE(pl::AudioListener::silent());
    EXPECT_GT(probe_->updates, updates);
    EXPECT_GT(pl::Time::timeExact(), gameTime);
    EXPECT_GE(probe_->routineTicks, ticks + 1) << "real-time waits that fell due under the cover resume";
}

TEST_F(SimScreenTest, CoverEndResumesNoPauseItDidNotMake) {
    struct Case {
        const char* what;
        bool pausedBefore;
    };
    for (const Case c : {Case{"paused before the cover", true}, Case{"paused while covered", false}}) {
        SCOPED_TRACE(c.what);
        // The previous case leaves the game paused, so both settings go back to running before the
        // next one begins.
        pl::Time::setTimeScale(1);
        pl::AudioListener::setPause(false);
        if (c.pausedBefore) {
            pl::Time::setTimeScale(0);
            pl::AudioListener::setPause(true);
        }
        pl::SimScreen::openCover(ad(0.2));
        runFrames(2);
        if (!c.pausedBefore) {
            pl::Time::setTimeScale(0);
            pl::AudioListener::setPause(true);
        }
        // Two frames and 0.3 seconds make 0.34, beyond the cover's 0.2. The cover is gone, yet the
        // game's own time scale of 0 and audio pause must still stand, whether they were set
        // before it or under it.
        runFor(0.3f);
        ASSERT_FALSE(pl::SimScreen::covered());
        EXPECT_EQ(pl::Time::timeScale(), 0.f);
        EXPECT_TRUE(pl::AudioListener::pause());
        EXPECT_TRUE(pl::AudioListener::silent());
    }
}

TEST_F(SimScreenTest, RewardIsEarnedOnlyWhenWatchedLongEnoughAndBeforeTheClose) {
    struct Case {
        double rewardAfter;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {0.5, {"reward", "timed out"}},
        {1.0, {"reward", "timed out"}},  // at the very end
        {-1, {"timed out"}},             // not watched to the end
        {1.5, {"timed out"}},            // the ad is over first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewardAfter);
        // The cases share one log, so it is emptied before the comparison of the whole list, which
        // also checks that the reward comes ahead of the close.
        events_.clear();
        pl::CoverRequest request = ad(1.0);
        request.kind = pl::CoverKind::Rewarded;
        request.rewardAfter = c.rewardAfter;
        pl::SimScreen::openCover(std::move(request));
        // Runs past the ad's length of 1.0 but stops short of 1.5, the latest reward time in the
        // table.
        runFor(1.2f);
        EXPECT_EQ(events_, c.events);
    }
}

TEST_F(SimScreenTest, AttendedAdWaitsForTheCloseButtonAfterItAppears) {
    pl::SimScreen::setAttended(true);
    pl::CoverRequest request = ad(0.5);
    request.closeButtonAfter = 1.0;
    const auto id = pl::SimScreen::openCover(std::move(request));
    const float dp = pl::SimScreen::pixelsPerDp();
    // The button's centre is 36 dp in from the right and from the top. At 540 pixels across 360 dp
    // a dp is 1.5 pixels, so the click goes to (486, 54).
    const glm::vec2 closeButton{static_cast<float>(pl::Screen::width()) - 36 * dp, 36 * dp};

    // This click is over after 0.06 seconds, well before the button appears at 1.0.
    click(closeButton);  // not there yet
    runFor(2.0f);        // the ad's time is over, but a person closes it
    EXPECT_TRUE(pl::SimScreen::isCoverOpen(id));
    click(closeButton);
    EXPECT_FALSE(pl::SimScreen::isCoverOpen(id));
    EXPECT_EQ(events_, std::vector<std::string>{"closed by player"});
    EXPECT_EQ(probe_->gameClicks, 0) << "the game took no input under the ad";
}

TEST_F(SimScreenTest, RewardedAdClosedEarlyEarnsNothing) {
    pl::SimScreen::setAttended(true);
    pl::CoverRequest request = ad(2.0);
    request.kind = pl::CoverKind::Rewarded;
    request.rewardAfter = 1.0;
    pl::SimScreen::openCover(std::move(request));
    const float dp = pl::SimScreen::pixelsPerDp();
    click({static_cast<float>(pl::Screen::width()) - 36 * dp, 36 * dp});
    // Goes on past the reward time of 1.0, so that a reward still pending after the early close
    // would show up in the log.
    runFor(1.5f);
    EXPECT_EQ(events_, std::vector<std::string>{"closed by player"});
}

TEST_F(SimScreenTest, PersonAnswersTheReviewCardAndThePicker) {
    pl::SimScreen::setAttended(true);
    const float dp = pl::SimScreen::pixelsPerDp();
    struct Case {
        const char* what;
        pl::CoverKind kind;
        glm::vec2 button;  ///< top-left pixels
    };
    // At 1.5 pixels per dp the review buttons are clicked at (162, 585) and (378, 585) and the
    // picker's at (270, 876). The numbers are tied to a 540 x 960 screen.
    const Case cases[] = {
        {"review: not now", pl::CoverKind::Review, {0.3f * 540, 480 + 100 * dp - 30 * dp}},
        {"review: submit", pl::CoverKind::Review, {0.7f * 540, 480 + 100 * dp - 30 * dp}},
        {"picker: done", pl::CoverKind::WifiPicker, {270, 960 - 56 * dp}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events_.clear();
        pl::CoverRequest request = ad(0.5);
        request.kind = c.kind;
        const auto id = pl::SimScreen::openCover(std::move(request));
        runFor(1.0f);
        // The request's 0.5 seconds have passed, but with a person attending the card stays until
        // a button is pressed.
        ASSERT_TRUE(pl::SimScreen::isCoverOpen(id));
        click(c.button);
        EXPECT_EQ(events_, std::vector<std::string>{"closed by player"});
    }
}

TEST_F(SimScreenTest, ATapLightsTheReviewCardsStarsUpToTheOneTapped) {
    pl::SimScreen::setAttended(true);
    const float dp = pl::SimScreen::pixelsPerDp();
    pl::CoverRequest request = ad(0.5);
    request.kind = pl::CoverKind::Review;
    pl::SimScreen::openCover(std::move(request));
    runFrames(1);
    // Five 40 dp stars 8 dp apart, centred, 88 dp below the top of the 220 dp card.
    auto star = [&](int i) { return glm::vec2(270 + (static_cast<float>(i) - 2) * 48 * dp, 480 - 2 * dp); };
    // A reference into the cover's own state, so it shows each click without being fetched again.
    // It holds while that cover stays open, which it does to the end of the test.
    const int& lit = pl::simscreen::state().covers.back().stars;
    EXPECT_EQ(lit, 0);
    click(star(3));
    // Stars are indexed from 0, so tapping index 3 lights four. Tapping a lower one afterwards
    // takes the count down again.
    EXPECT_EQ(lit, 4);
    click(star(1));
    EXPECT_EQ(lit, 2);
    EXPECT_TRUE(events_.empty()) << "a star only lights; Submit sends";
}

TEST_F(SimScreenTest, AnAppOpenAdClosesFromItsContinueFooter) {
    pl::SimScreen::setAttended(true);
    const float dp = pl::SimScreen::pixelsPerDp();
    pl::CoverRequest request = ad(0.5);
    request.kind = pl::CoverKind::AppOpen;
    // Puts the close button far beyond the few frames this test runs, so the footer must be what
    // closes the ad.
    request.closeButtonAfter = 5;
    const auto id = pl::SimScreen::openCover(std::move(request));
    runFrames(1);
    click({270, 960 - 36 * dp});
    EXPECT_FALSE(pl::SimScreen::isCoverOpen(id));
    EXPECT_EQ(events_, std::vector<std::string>{"closed by player"});
}

TEST_F(SimScreenTest, DialogTakesFocusAndInputWithoutPausingAndAnswersWhenDue) {
    std::vector<pl::DialogAnswer> answers;
    pl::DialogRequest form;
    form.answerAfter = 0.5;
    form.onAnswered = [&](pl::DialogAnswer a) { answers.push_back(a); };
    const int updates = probe_->updates;
    const double gameTime = pl::Time::timeExact();
    pl::SimScreen::openDialog(form);
    EXPECT_EQ(probe_->focus, std::vector<bool>{false});
    click({270, 480});
    EXPECT_EQ(probe_->gameClicks, 0);
    EXPECT_EQ(probe_->pointerUps, 0) << "the game reads no presses under a form";
    runFor(0.4f);
    EXPECT_TRUE(pl::SimScreen::hasDialog());
    // Unlike a cover, a dialog lets the game go on: 3 frames from the click and 20 from 0.4
    // seconds at 0.02 each make 23.
    EXPECT_EQ(probe_->updates, updates + 23);
    EXPECT_GT(pl::Time::timeExact(), gameTime + 0.4);

    // Brings the total from 0.46 to 0.56 seconds, across the answer due at 0.5.
    runFor(0.1f);
    EXPECT_EQ(answers, std::vector<pl::DialogAnswer>{pl::DialogAnswer::Scripted});
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true}));
    // The same click as before now reaches the game, which shows that the earlier zeros came from
    // the dialog and not from a click that misses.
    click({270, 480});
    EXPECT_EQ(probe_->gameClicks, 1);
    EXPECT_EQ(probe_->pointerUps, 1);
}

TEST_F(SimScreenTest, PersonAnswersTheDialogWithItsButtons) {
    pl::SimScreen::setAttended(true);
    struct Case {
        float x;  ///< share of the screen's width
        pl::DialogAnswer answer;
    };
    for (const Case c : {Case{0.3f, pl::DialogAnswer::DoNotConsent}, Case{0.7f, pl::DialogAnswer::Consent}}) {
        std::vector<pl::DialogAnswer> answers;
        pl::DialogRequest form;
        form.onAnswered = [&](pl::DialogAnswer a) { answers.push_back(a); };
        pl::SimScreen::openDialog(form);
        runFor(1.0f);
        ASSERT_TRUE(pl::SimScreen::hasDialog());
        // The buttons sit along the bottom of a 200 dp card in the middle of the screen.
        const float dp = pl::SimScreen::pixelsPerDp();
        // On the 540 x 960 screen this is x 162 for refusing and 378 for consenting, both at y
        // 585, which is 30 dp above the card's lower edge.
        click({c.x * static_cast<float>(pl::Screen::width()), 480 + 100 * dp - 30 * dp});
        EXPECT_EQ(answers, std::vector<pl::DialogAnswer>{c.answer});
    }
}

TEST_F(SimScreenTest, FocusIsLostOnceAndRegainedOnceAcrossOverlappingScreens) {
    pl::DialogRequest form;
    form.answerAfter = 1.0;
    pl::SimScreen::openDialog(form);
    pl::SimScreen::openCover(ad(0.5));
    // At 0.7 the ad has ended but the dialog is still up until 1.0, so no focus may be reported
    // yet. The next 0.5 seconds carry the time past the dialog's end, and one regain follows.
    runFor(0.7f);
    EXPECT_EQ(probe_->focus, std::vector<bool>{false});
    EXPECT_FALSE(pl::SimScreen::covered());
    runFor(0.5f);
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true}));
}

TEST_F(SimScreenTest, WindowFocusJoinsTheScreensWithoutPausing) {
    const int updates = probe_->updates;
    engine().setWindowFocused(false);  // another window clicked
    runFrames(5);
    EXPECT_EQ(probe_->updates, updates + 5);
    pl::SimScreen::openCover(ad(0.5));
    engine().setWindowFocused(true);  // back while the ad still covers the app
    // Focus was already lost to the other window, so neither the cover's opening nor the window's
    // return adds an entry. The app has focus when no screen is up and its window has it too.
    EXPECT_EQ(probe_->focus, std::vector<bool>{false});
    runFor(0.6f);
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true}));

    pl::SimScreen::openCover(ad(0.5));
    engine().setWindowFocused(false);  // away while the ad shows, and still away when it ends
    runFor(0.6f);
    // The ad's end must not report focus here, because the window is still away. The regain comes
    // with the window's return below.
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true, false}));
    engine().setWindowFocused(true);
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true, false, true}));
}

TEST_F(SimScreenTest, LeavingTheAppHoldsTheGameUntilItComesBackEvenWhenACoverEndsMeanwhile) {
    pl::SimScreen::openCover(ad(0.5));
    engine().setInBackground(true);  // home button while the ad shows
    // Read after the app has left, so any later change would be a game frame run while it was
    // away.
    const int updates = probe_->updates;
    const double gameTime = pl::Time::timeExact(), realTime = pl::Time::realtimeExact();
    runFor(1.0f);  // the ad ends while the app is away
    EXPECT_EQ(events_, std::vector<std::string>{"timed out"});
    EXPECT_EQ(probe_->updates, updates) << "no game frames while away";
    EXPECT_DOUBLE_EQ(pl::Time::timeExact(), gameTime);
    EXPECT_GE(pl::Time::realtimeExact() - realTime, 1.0 - 1e-6);
    // The ad is over, but being in the background still withholds focus, so there is one loss and
    // no regain so far.
    EXPECT_EQ(probe_->focus, std::vector<bool>{false});
    engine().setInBackground(false);
    runFrames(2);
    EXPECT_EQ((probe_->focus), (std::vector<bool>{false, true}));
    EXPECT_EQ(probe_->updates, updates + 2);
}

TEST_F(SimScreenTest, CallbacksMayOpenAndCloseScreens) {
    pl::CoverRequest second = ad(0.2);
    pl::CoverRequest first = ad(0.2);
    pl::SimScreen::CoverId next = 0;
    // Replaces the logging callback, so the one "timed out" expected below is the second ad's. The
    // new cover is opened while the first is still being closed.
    first.onClosed = [&](pl::CoverEnd) { next = pl::SimScreen::openCover(second); };
    first.onRewardEarned = [&] { events_.push_back("reward"); };
    first.rewardAfter = 0.1;
    pl::SimScreen::openCover(std::move(first));
    // The first ad ends at 0.2 and the second starts then with 0.2 of its own, so one is showing
    // at 0.3 and none at 0.6.
    runFor(0.3f);
    ASSERT_NE(next, 0u);
    EXPECT_TRUE(pl::SimScreen::covered());
    runFor(0.3f);
    EXPECT_FALSE(pl::SimScreen::covered());
    EXPECT_EQ((events_), (std::vector<std::string>{"reward", "timed out"}));

    pl::CoverRequest selfClosing = ad(1.0);
    pl::SimScreen::CoverId id = 0;
    selfClosing.rewardAfter = 0.1;
    // The id is captured by reference because openCover returns it after the callback has been
    // made. The cover is closed from inside its own reward callback, long before its length of 1.0
    // is up.
    selfClosing.onRewardEarned = [&] { pl::SimScreen::closeCover(id); };
    id = pl::SimScreen::openCover(std::move(selfClosing));
    runFor(0.2f);
    EXPECT_FALSE(pl::SimScreen::covered());
}

TEST_F(SimScreenTest, BannerSizesFollowTheDensityAndTheScreen) {
    struct Case {
        const char* what;
        int width, height;  ///< pixels
        float density;      ///< dp across the width
        float bannerWidthDp;
        glm::vec2 sizeDp;
    };
    // Heights are worked out in dp. The landscape screen has 2 pixels per dp and is 360 dp high,
    // of which 15% is 54. The very short one is 160 dp high, where 15% would be 24, so the minimum
    // of 50 applies. A requested width of 0 stands for the full width.
    const Case cases[] = {
        {"phone, full width", 540, 960, 360, 0, {360, 56}},
        {"phone, half", 540, 960, 360, 320, {320, 50}},
        {"wide phone", 1080, 1920, 411, 0, {411, 64}},
        {"tablet: 90 dp at most", 1600, 2560, 800, 0, {800, 90}},
        {"landscape: 15% of the height", 1280, 720, 640, 0, {640, 54}},
        {"very short: 50 dp at least", 540, 240, 360, 0, {360, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pl::Screen::setSize(c.width, c.height);
        pl::SimScreen::setDensity(c.density);
        pl::BannerRequest request;
        request.widthDp = c.bannerWidthDp;
        EXPECT_EQ(pl::SimScreen::bannerSizeDp(request), c.sizeDp);
    }
    pl::SimScreen::setDensity(0);  // refused
    // The last case had set 360, so this shows that the refused value left the accepted one in
    // place.
    EXPECT_EQ(pl::SimScreen::density(), 360.f);
}

TEST_F(SimScreenTest, BannerViewsSitAtTheirPositionCodesInPixels) {
    // 1.5 pixels per dp on 540 x 960
    struct Case {
        int admobCode;
        glm::vec4 rect;
    };
    // A banner of 320 x 50 dp is 480 x 75 pixels. That leaves 60 pixels across, or 30 on either
    // side when centred, puts the bottom row at 960 - 75 = 885 and the middle one at half of that,
    // 442.5.
    const Case cases[] = {
        {0, {30, 0, 480, 75}},  {1, {30, 885, 480, 75}}, {2, {0, 0, 480, 75}},       {3, {60, 0, 480, 75}},
        {4, {0, 885, 480, 75}}, {5, {60, 885, 480, 75}}, {6, {30, 442.5f, 480, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.admobCode);
        pl::BannerRequest request;
        // The lookup returns an empty result for an unknown code, so it can be dereferenced just
        // for codes known to be valid, here 0 to 6.
        request.position = *pl::admobPosition(c.admobCode);
        request.widthDp = pl::SimScreen::kHalfBannerWidthDp;
        pl::SimScreen::setBanner("b", request);
        EXPECT_EQ(pl::SimScreen::bannerRect("b"), c.rect);
    }
    EXPECT_FALSE(pl::admobPosition(7));
    EXPECT_FALSE(pl::maxPosition(9));
    // The two code tables differ: 7 is unknown to the one above and means bottom centre in this
    // one.
    EXPECT_EQ(pl::maxPosition(7), pl::ScreenPosition::BottomCenter);

    EXPECT_FALSE(pl::SimScreen::bannerShown("b")) << "a view shows only when told";
    pl::SimScreen::showBanner("b");
    pl::SimScreen::setBanner("b", pl::BannerRequest{});
    EXPECT_TRUE(pl::SimScreen::bannerShown("b")) << "changing a view keeps it showing";
    pl::SimScreen::hideBanner("b");
    EXPECT_FALSE(pl::SimScreen::bannerShown("b"));
    pl::SimScreen::removeBanner("b");
    // After removal the lookup by name gives an empty result instead of a rectangle.
    EXPECT_FALSE(pl::SimScreen::bannerRect("b"));
}

}  // namespace
