/*
 * Runs UI tweens on the fixture's fixed 0.02 s frames, so progress follows from the number of
 * frames run.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTween.h"

namespace {

class UiTweenTest : public pltest::UiFixture {};

TEST_F(UiTweenTest, FadeAndAnchorYReachTheirEndsAndLeaveTheRestAlone) {
    pl::GameObject& panel = pl::Ui::createElement("Panel", root(), {100, 100});
    pl::CanvasGroup& group = panel.addComponent<pl::CanvasGroup>();
    group.setAlpha(0);
    pl::RectTransform& rect = *panel.getComponent<pl::RectTransform>();
    rect.setAnchoredPosition({30, 10});
    bool done = false;
    pl::Tween::fade(group, 1, 0.2f).setEase(pl::Ease::Linear).onComplete([&] { done = true; });
    pl::Tween::anchorPosY(rect, 14, 0.2f).setEase(pl::Ease::Linear);
    // Half way, alpha is 0.5 and y is 10 + 4 / 2 = 12. One frame moves alpha by 0.1 and y by 0.4,
    // so the tolerances would catch a frame too many or too few.
    runFrames(5);  // 0.1 s of 0.2
    EXPECT_NEAR(group.alpha(), 0.5f, 0.06f);
    EXPECT_NEAR(rect.anchoredPosition().y, 12, 0.3f);
    // Eleven frames make 0.22 s, one past the end. x must still be 30, as only y is tweened.
    runFrames(6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(group.alpha(), 1);
    EXPECT_EQ(rect.anchoredPosition(), glm::vec2(30, 14));
}

TEST_F(UiTweenTest, TweenDiesWithItsGroup) {
    pl::GameObject& panel = pl::Ui::createElement("Panel", root(), {100, 100});
    pl::TweenHandle fade = pl::Tween::fade(panel.addComponent<pl::CanvasGroup>(), 0, 1);
    runFrames(2);
    pl::destroy(&panel);
    // Only about 0.08 s of the 1 s fade has passed, so it can be inactive only because its target
    // is gone.
    runFrames(2);
    EXPECT_FALSE(fade.isActive());
}

}  // namespace
