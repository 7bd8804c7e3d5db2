/*
 * Checks how anchors, pivots and the canvas scale turn canvas units into screen pixels, and how
 * screen points map back into a rect. The fixture starts at 1080x1920, where one unit is one
 * pixel; tests that need another scale resize the screen first. Expected pixel values are
 * therefore units times the scale factor, measured from the bottom-left of the screen.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using pl::Rect;
using pl::RectTransform;
using pltest::UiFixture;

void expectRect(const Rect& r, glm::vec2 min, glm::vec2 size) {
    EXPECT_NEAR(r.min.x, min.x, 0.01f);
    EXPECT_NEAR(r.min.y, min.y, 0.01f);
    EXPECT_NEAR(r.size.x, size.x, 0.01f);
    EXPECT_NEAR(r.size.y, size.y, 0.01f);
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchorsFollowTheScreenAtEveryReferenceScale) {
    RectTransform& corner = *pl::Ui::createElement("Corner", root(), {200, 100}).getComponent<RectTransform>();
    // With anchors and pivot all at the top right, the anchored position is the gap to that
    // corner. At scale 1 the left edge lies 20 + 200 = 220 units from the right side and the
    // bottom edge 30 + 100 = 130 from the top.
    corner.setAnchors({1, 1}, {1, 1});
    corner.setPivot({1, 1});
    corner.setAnchoredPosition({-20, -30});
    RectTransform& band = *pl::Ui::createElement("Band", root(), {0, 0}).getComponent<RectTransform>();
    // With split anchors the size delta is added to the anchored span: at 1080x1920 the band is
    // 1080 - 40 = 1040 wide and 1920 / 4 = 480 high.
    band.setAnchors({0, 0}, {1, 0.25f});
    band.setSizeDelta({-40, 0});  // 20 units in from each side
    band.setAnchoredPosition({0, 10});

    struct Case {
        int width, height;
        float scale;  // width / 1080: width is matched
        float height_units;
    };
    // The 720x1600 case changes the aspect ratio: the scale is 720 / 1080 = 2/3, so the canvas
    // becomes 1600 / (2/3) = 2400 units high.
    for (const Case c : {Case{1080, 1920, 1.f, 1920}, Case{540, 960, 0.5f, 1920}, Case{720, 1600, 2.f / 3, 2400}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        pl::Screen::setSize(c.width, c.height);
        runFrames(1);
        EXPECT_NEAR(canvas_->scaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(canvas_->size().y, c.height_units, 0.01f);
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        expectRect(corner.screenRect(), {w - 220 * c.scale, h - 130 * c.scale}, {200 * c.scale, 100 * c.scale});
        EXPECT_NEAR(corner.anchoredPosition().x, -20, 1e-3f);
        expectRect(band.screenRect(), {20 * c.scale, 10 * c.scale}, {w - 40 * c.scale, h * 0.25f});
        // The Transform carries the pivot in screen pixels, as tweens and game code read it.
        EXPECT_NEAR(corner.transform().position().x, w - 20 * c.scale, 0.01f);
        EXPECT_NEAR(corner.transform().position().y, h - 30 * c.scale, 0.01f);
    }
}

TEST_F(LayoutTest, MatchingHeightScalesByHeight) {
    // At 1 only the height counts: the scale is 0.8333 and the width becomes 720 / 0.8333 = 864
    // units.
    canvas_->setMatchWidthOrHeight(1);
    pl::Screen::setSize(720, 1600);
    EXPECT_NEAR(canvas_->scaleFactor(), 1600.f / 1920.f, 1e-5f);
    EXPECT_NEAR(canvas_->size().x, 720 * 1920.f / 1600.f, 0.01f);
}

TEST_F(LayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform& rt = *pl::Ui::createElement("Panel", root(), {100, 100}).getComponent<RectTransform>();
    rt.setAnchoredPosition({10, 20});
    rt.transform().translate({5, -5, 0}, false);
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(15, 15));
    rt.setPivot({0, 0});  // keeps the anchored position
    EXPECT_EQ(rt.anchoredPosition(), glm::vec2(15, 15));
    // The position stays 15, 15 from the centre while the rect shifts: its lower left corner, at
    // 505, 925 under the centred pivot, now lies on the pivot at 555, 975.
    expectRect(rt.screenRect(), {540 + 15, 960 + 15}, {100, 100});
}

TEST_F(LayoutTest, ScreenPointToLocalPointUndoesScaleAndRotation) {
    pl::Screen::setSize(540, 960);
    RectTransform& parent = *pl::Ui::createElement("Parent", root(), {400, 400}).getComponent<RectTransform>();
    parent.setAnchoredPosition({100, 0});
    parent.transform().setLocalScale({2, 2, 1});
    parent.transform().setLocalEulerAngles({0, 0, 90});
    RectTransform& child = *pl::Ui::createElement("Child", parent.transform(), {50, 50}).getComponent<RectTransform>();
    child.setAnchoredPosition({30, 0});
    // Child pivot: canvas centre (270, 480) + 100 units * 0.5 px in x, then 30 units * 2 * 0.5 along y.
    const glm::vec2 pivot(270 + 50, 480 + 30);
    glm::vec2 local;
    ASSERT_TRUE(child.screenPointToLocalPoint(pivot, nullptr, local));
    EXPECT_NEAR(local.x, 0, 1e-3f);
    EXPECT_NEAR(local.y, 0, 1e-3f);
    ASSERT_TRUE(child.screenPointToLocalPoint(pivot + glm::vec2(0, 10), nullptr, local));
    EXPECT_NEAR(local.x, 10, 1e-3f);  // screen up is local +x after a quarter turn
    EXPECT_NEAR(local.y, 0, 1e-3f);
    // Canvas scale 0.5 times parent scale 2 gives one pixel per child unit, so the 50-unit child
    // reaches 25 pixels from its pivot: 24 is inside, 26 is not.
    EXPECT_TRUE(child.containsScreenPoint(pivot + glm::vec2(0, 24)));
    EXPECT_FALSE(child.containsScreenPoint(pivot + glm::vec2(0, 26)));

    // A zero scale flattens the rect and has no inverse, so the call must report failure and its
    // output is not to be read.
    child.transform().setLocalScale({0, 0, 1});
    EXPECT_FALSE(child.screenPointToLocalPoint(pivot, nullptr, local));
}

}  // namespace
