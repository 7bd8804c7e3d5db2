// Draws through GL (SDL's offscreen driver) and reads pixels back; skipped where no GL context opens.
#include "DrawFixture.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace {

// Drawn only outside the shape of its mask, as a cut-out overlay asks for it.
class CutOutImage final : public pl::Image {
public:
    pl::UiMaterial materialForRendering() override {
        pl::UiMaterial m = Image::materialForRendering();
        m.setInt("_StencilComp", 6);
        return m;
    }
};

class DrawTest : public pltest::DrawFixture {
protected:
    /// A circle mask of 200 px in the middle of the 540x960 screen, holding a screen-sized black image.
    pl::Image& maskedOverlay(bool cutOut) {
        pl::Image& shape =
            pl::Ui::createImage("Hole", root(), {400, 400}, glm::vec4(1), pl::SpriteFactory::circle(128));
        shape.gameObject().addComponent<pl::Mask>().setShowMaskGraphic(false);
        pl::GameObject& dark = pl::Ui::createElement("Dark", shape.transform(), {1080, 1920});
        pl::Image& image = cutOut ? dark.addComponent<CutOutImage>() : dark.addComponent<pl::Image>();
        image.setColor({0, 0, 0, 1});
        return image;
    }
};

TEST_F(DrawTest, CutOutImageCoversAllButTheMaskShape) {
    ASSERT_EQ(pl::Screen::width(), 540);
    maskedOverlay(true);
    // Drawn after the mask: the stencil is restored, so it is not clipped.
    pl::Image& corner = pl::Ui::createImage("Badge", root(), {100, 100}, {1, 0, 0, 1});
    corner.rectTransform()->setAnchoredPosition({-400, 800});
    draw();
    EXPECT_EQ(pixel(270, 480), kWhite);            // the hole
    EXPECT_EQ(pixel(270 + 90, 480), kWhite);       // still inside the circle
    EXPECT_EQ(pixel(270 + 75, 480 + 75), kBlack);  // inside the mask's square, outside its circle
    EXPECT_EQ(pixel(5, 5), kBlack);
    EXPECT_EQ(pixel(270 - 200, 480 + 400), (std::array<int, 3>{255, 0, 0}));
}

TEST_F(DrawTest, NotEqualOnTheImagesOwnMaterialCutsOutToo) {
    maskedOverlay(false).material().setStencilComparison(pl::Comparison::NotEqual);
    draw();
    EXPECT_EQ(pixel(270, 480), kWhite);
    EXPECT_EQ(pixel(5, 5), kBlack);
}

TEST_F(DrawTest, PlainChildOfAMaskShowsOnlyInsideIt) {
    maskedOverlay(false);
    draw();
    EXPECT_EQ(pixel(270, 480), kBlack);
    EXPECT_EQ(pixel(270 + 75, 480 + 75), kWhite);
    EXPECT_EQ(pixel(5, 5), kWhite);
}

TEST_F(DrawTest, GroupAlphaMultipliesChildren) {
    pl::Image& image = pl::Ui::createImage("Shade", root(), {200, 200}, {0, 0, 0, 1});
    image.gameObject().addComponent<pl::CanvasGroup>().setAlpha(0.5f);
    draw();
    for (int c : pixel(270, 480)) EXPECT_NEAR(c, 128, 2);
}

}  // namespace
