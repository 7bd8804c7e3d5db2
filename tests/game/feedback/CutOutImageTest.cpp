/*
 * Puts a cut-out image and a plain image under the same round mask and compares the materials they
 * render with: both test one stencil reference, but with different comparisons.
 */
#include <gtest/gtest.h>

#include "game/feedback/CutOutImage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Mask.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiFixture.h"

namespace {

class CutOutImageTest : public pltest::UiFixture {};

TEST_F(CutOutImageTest, InsideAMaskItDrawsOnlyOutsideTheMaskShape) {
    pl::Image& shape = pl::Ui::createImage("Hole", root(), {300, 300}, glm::vec4(1), pl::SpriteFactory::circle(64));
    shape.gameObject().addComponent<pl::Mask>();
    pl::GameObject& dark = pl::Ui::createElement("Dark", shape.transform(), {1080, 1920});
    CutOutImage& cut = dark.addComponent<CutOutImage>();
    pl::Image& plain = pl::Ui::createImage("Plain", shape.transform(), {100, 100}, glm::vec4(1));
    runFrames(1);

    const pl::UiMaterial m = cut.materialForRendering();
    EXPECT_EQ(m.getInt("_StencilComp"), 6);
    // Sharing the sibling's reference ties both images to the same mask edge.
    EXPECT_EQ(m.stencilReference(), plain.materialForRendering().stencilReference());
    EXPECT_EQ(plain.materialForRendering().stencilComparison(), pl::Comparison::Equal);
    // mat holds the masked variant that was just returned, while material() still has no stencil
    // test.
    EXPECT_EQ(cut.mat, m);
    EXPECT_EQ(cut.material().stencilComparison(), pl::Comparison::Disabled) << "the own material is left alone";
}

}  // namespace
