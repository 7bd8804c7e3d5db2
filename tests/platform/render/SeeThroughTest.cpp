// See-through surfaces show what stands behind them, tinted, and a steady frame of a lit, rimmed and
// see-through scene allocates nothing.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <vector>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"
#include "support/Allocations.h"

namespace {

// The scene lines up on the camera's axis: the camera at z -5 looks at the origin, the
// half-transparent blue glass stands at the origin and the opaque red wall at z 2. The ray through
// the middle of the picture therefore passes the glass first and ends on the wall, which is why
// one pixel is enough to tell them apart.
class SeeThrough : public pltest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function alone, so without this check the
        // scene would be built with no renderer behind it.
        if (IsSkipped()) return;
        pl::GameObject& cam = pl::GameObject::create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -5});
        cam.transform().lookAt({0, 0, 0});
        cam.addComponent<pl::Camera>();
        pl::GameObject::create("Sun").addComponent<pl::Light>().transform().setEulerAngles({40, 20, 0});
        pl::GameObject& wall = pl::createPrimitive(pl::PrimitiveType::Box, "Red wall");
        wall.transform().setPosition({0, 0, 2});
        wall.transform().setLocalScale({8, 8, 0.2f});
        wall.getComponent<pl::MeshRenderer>()->material().color = {1, 0, 0, 1};
        glass_ = &pl::createPrimitive(pl::PrimitiveType::Box, "Glass");
        glass_->transform().setLocalScale({2, 2, 0.1f});
        glass_->getComponent<pl::MeshRenderer>()->material().color = {0, 0, 1, 0.5f};
    }
    /// The centre pixel's RGB.
    glm::ivec3 centre(pl::Renderer& r) {
        const int w = window_.width(), h = window_.height();
        r.drawFrame(w, h);
        unsigned char px[4];
        // One RGBA pixel fills the four bytes of px exactly. The read must follow drawFrame, since
        // it takes what that call left in the framebuffer.
        glReadPixels(w / 2, h / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        return {px[0], px[1], px[2]};
    }
    pl::GameObject* glass_ = nullptr;
};

TEST_F(SeeThrough, TheWallBehindShowsThroughTintedGlassButNotThroughOpaquePaint) {
    pl::Renderer r;
    ASSERT_TRUE(r.init());
    const glm::ivec3 through = centre(r);
    EXPECT_GT(through.r, 40) << "the red wall behind the glass";
    EXPECT_GT(through.b, 40) << "the glass's own tint";
    // At alpha 1 the same box has to hide the wall: red falls to nearly nothing and blue rises, as
    // it is no longer mixed with what lies behind.
    glass_->getComponent<pl::MeshRenderer>()->material().color.a = 1;
    const glm::ivec3 solid = centre(r);
    EXPECT_LT(solid.r, 10);
    EXPECT_GT(solid.b, through.b);
}

TEST_F(SeeThrough, ASteadyFrameAllocatesNothing) {
    if (!pltest::kCountsAllocations) GTEST_SKIP() << "the sanitizers own operator new";
    pl::Renderer r;
    ASSERT_TRUE(r.init());
    long during = 0;
    // The first frames warm up the buffers and the driver's own compiled state.
    for (int i = 0; i < 20; ++i) {
        glass_->transform().setPosition({0.01f * static_cast<float>(i % 2), 0, 0});  // its shadow is redrawn
        const long before = pltest::allocations();
        r.drawFrame(window_.width(), window_.height());
        // Frames 0 to 9 are not counted, and by then the glass has stood at both of its positions
        // five times. Frames 10 to 19 repeat those same two positions, so an allocation seen here
        // belongs to a steady frame.
        if (i >= 10) during += pltest::allocations() - before;
    }
    EXPECT_EQ(during, 0);
}

}  // namespace
