/*
 * Shows and hides a panel holding one animated body, lets simulated time pass, and checks the
 * body's scale, alpha or position along with the panel's active state. makeHandler builds the pair
 * with the panel switched off, so the first setActive(true) in a test is the first show.
 * Animations that play when shown start from that call, while the shrink starts from CloseOnly.
 * callbacks_ adds up completions over a whole test, so a test interested in a single one sets it
 * to zero first.
 */
#include <gtest/gtest.h>

#include "game/feedback/AnimationHandler.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiFixture.h"

namespace {

// Seconds for one run of an animation. Tests look half-way at 0.1 s and wait 0.02 s more than a
// full run to be past its end.
constexpr float kTime = 0.2f;

class AnimationHandlerTest : public pltest::UiFixture {
protected:
    /// A panel root holding the animated body, as a panel is laid out.
    AnimationHandler& makeHandler(AnimationType type, bool playWhenShown, bool loop = false) {
        // The panel is switched off before the handler is added, so the handler first becomes
        // active with all its fields filled in.
        pl::GameObject& panel = pl::Ui::createElement("Panel", root(), {600, 800});
        panel.setActive(false);
        pl::GameObject& body = pl::Ui::createElement("Body", panel.transform(), {600, 800});
        body.addComponent<pl::CanvasGroup>();
        AnimationHandler& h = body.addComponent<AnimationHandler>();
        h.type = type;
        h.time = kTime;
        h.Loop = loop;
        h.PlayWhenShown = playWhenShown;
        h.canvasGroup = body.getComponent<pl::CanvasGroup>();
        h.rect = body.getComponent<pl::RectTransform>();
        h.callBack.addListener([this] { ++callbacks_; });
        // Each call replaces panel_, so in a test that makes two handlers it means the newest
        // panel.
        panel_ = &panel;
        return h;
    }
    pl::GameObject* panel_ = nullptr;
    int callbacks_ = 0;
};

TEST_F(AnimationHandlerTest, AnEnterPanelPopsFromNothingEachTimeItIsShown) {
    AnimationHandler& h = makeHandler(AnimationType::Enter, true);
    for (int show = 0; show < 3; ++show) {
        panel_->setActive(true);
        // No frame has run since the show, so the zero has to come from the activation itself and
        // not from the first animated step.
        EXPECT_EQ(h.transform().localScale(), glm::vec3(0)) << "show " << show;
        runFor(kTime / 2);
        const float half = h.transform().localScale().x;
        EXPECT_GT(half, 0.f);
        EXPECT_LT(half, 1.f);
        if (show == 1) {  // hidden mid-pop: the next show still starts from nothing
            panel_->setActive(false);
            continue;
        }
        runFor(kTime);
        EXPECT_EQ(h.transform().localScale(), glm::vec3(1));
        panel_->setActive(false);
    }
    // Shows 0 and 2 run to their end, but show 1 was hidden at 0.1 s of 0.2 s and never completes:
    // 3 shows, 2 calls.
    EXPECT_EQ(callbacks_, 2);
}

TEST_F(AnimationHandlerTest, WithoutPlayWhenShownOrForCloseNothingPlaysByItself) {
    struct Case {
        AnimationType type;
        bool playWhenShown;
        glm::vec3 scale;
    };
    // An Enter body that is not told to play waits at scale 0, while a Close body disregards the
    // flag and stays at full size until CloseOnly is called.
    for (const Case c :
         {Case{AnimationType::Enter, false, glm::vec3(0)}, Case{AnimationType::Close, true, glm::vec3(1)}}) {
        AnimationHandler& h = makeHandler(c.type, c.playWhenShown);
        panel_->setActive(true);
        runFor(kTime * 2);
        EXPECT_EQ(h.transform().localScale(), c.scale);
    }
}

TEST_F(AnimationHandlerTest, FadeRestartsFromTransparentEachShow) {
    AnimationHandler& h = makeHandler(AnimationType::Fade, true);
    for (int show = 0; show < 2; ++show) {
        panel_->setActive(true);
        EXPECT_EQ(h.canvasGroup->alpha(), 0.f);
        runFor(kTime + 0.02f);
        EXPECT_EQ(h.canvasGroup->alpha(), 1.f);
        panel_->setActive(false);
    }
    EXPECT_EQ(callbacks_, 2);
}

TEST_F(AnimationHandlerTest, CloseShrinksThenCallsBackAndHidesTheParent) {
    // The type is Enter, so the shrink further down comes from CloseOnly whatever the handler's
    // own type.
    AnimationHandler& h = makeHandler(AnimationType::Enter, true);
    h.callBack.addListener([this] { EXPECT_TRUE(panel_->activeSelf()) << "called back before hiding"; });
    panel_->setActive(true);
    runFor(kTime + 0.02f);
    // The opening pop has already called back once; starting again from 0 leaves the count to the
    // close alone.
    callbacks_ = 0;
    h.CloseOnly();
    runFor(kTime / 2);
    EXPECT_TRUE(panel_->activeSelf());
    runFor(kTime / 2 + 0.02f);
    EXPECT_FALSE(panel_->activeSelf());
    EXPECT_EQ(callbacks_, 1);
}

TEST_F(AnimationHandlerTest, ALoopingHandlerNeverCompletes) {
    AnimationHandler& h = makeHandler(AnimationType::Close, false, true);
    panel_->setActive(true);
    h.CloseOnly();
    // 5.5 runs stop in the middle of a run, where the scale is below 1. A whole number of runs
    // could end on a restart, where the scale is back at 1.
    runFor(kTime * 5.5f);
    EXPECT_TRUE(panel_->activeSelf());
    EXPECT_EQ(callbacks_, 0);
    EXPECT_LT(h.transform().localScale().x, 1.f) << "still shrinking, run after run";
}

TEST_F(AnimationHandlerTest, TheArrowBobsUpFromWhereItSits) {
    AnimationHandler& h = makeHandler(AnimationType::UpgradingArrow, true, true);
    // The resting place is set before the show, so the bob is measured from y = 200.
    h.rect->setAnchoredPosition({30, 200});
    panel_->setActive(true);
    float highest = 200;
    for (int i = 0; i < 25; ++i) {
        runFrames(1);
        const glm::vec2 at = h.rect->anchoredPosition();
        EXPECT_FLOAT_EQ(at.x, 30);
        EXPECT_GE(at.y, 200.f);
        EXPECT_LE(at.y, 200.f + AnimationHandler::kArrowRise + 1e-3f);
        highest = std::max(highest, at.y);
    }
    // The bounds in the loop would also hold for an arrow that never moved; this shows that it
    // rose.
    EXPECT_GT(highest, 203.f);
    EXPECT_EQ(callbacks_, 0);
}

}  // namespace
