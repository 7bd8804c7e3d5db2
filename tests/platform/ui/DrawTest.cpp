// Draws through GL (SDL's offscreen driver) and reads pixels back; skipped where no GL context opens.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <array>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render/Window.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/DemoUi.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRenderer.h"
#include "UiFixture.h"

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

class DrawTest : public pltest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const pl::RenderResult opened = window_.open();
        if (!opened) GTEST_SKIP() << opened.message;
        renderer_ = std::make_unique<pl::UiRenderer>();
    }
    void TearDown() override {
        renderer_.reset();
        window_.close();
        UiFixture::TearDown();
    }
    /// Clears to white, draws the canvases and reads the pixel at (x, y) from the bottom-left.
    void draw() {
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        renderer_->draw(pl::Screen::width(), pl::Screen::height());
    }
    std::array<int, 3> pixel(int x, int y) {
        std::array<unsigned char, 4> p{};
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        return {p[0], p[1], p[2]};
    }
    /// A circle mask of 200 px in the middle of the 540x960 screen, holding a screen-sized black image.
    pl::Image& maskedOverlay(bool cutOut) {
        pl::Image& shape = pl::Ui::createImage("Hole", root(), {400, 400}, glm::vec4(1), pl::SpriteFactory::circle(128));
        shape.gameObject().addComponent<pl::Mask>().setShowMaskGraphic(false);
        pl::GameObject& dark = pl::Ui::createElement("Dark", shape.transform(), {1080, 1920});
        pl::Image& image = cutOut ? dark.addComponent<CutOutImage>() : dark.addComponent<pl::Image>();
        image.setColor({0, 0, 0, 1});
        return image;
    }

    pl::Window window_;
    std::unique_ptr<pl::UiRenderer> renderer_;
    static constexpr std::array<int, 3> kWhite{255, 255, 255}, kBlack{0, 0, 0};
};

TEST_F(DrawTest, CutOutImageCoversAllButTheMaskShape) {
    ASSERT_EQ(pl::Screen::width(), 540);
    maskedOverlay(true);
    // Drawn after the mask: the stencil is restored, so it is not clipped.
    pl::Image& corner = pl::Ui::createImage("Badge", root(), {100, 100}, {1, 0, 0, 1});
    corner.rectTransform()->setAnchoredPosition({-400, 800});
    draw();
    EXPECT_EQ(pixel(270, 480), kWhite);        // the hole
    EXPECT_EQ(pixel(270 + 90, 480), kWhite);   // still inside the circle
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

TEST_F(DrawTest, DemoUiDrawsItsPlateLabelAndButton) {
    pl::addDemoUi();
    draw();
    // Heights from the top of the 960 px screen, as the demo header documents.
    const auto plate = pixel(80, 960 - 80);
    EXPECT_LT(plate[0], 60);
    int lit = 0;  // the white title inside the plate
    for (int x = 120; x < 420; x += 2) lit += pixel(x, 960 - 80)[0] > 200;
    EXPECT_GT(lit, 5);
    const auto button = pixel(160, 960 - 840);
    EXPECT_GT(button[0], 200);
    EXPECT_LT(button[2], 80);
}

}  // namespace
