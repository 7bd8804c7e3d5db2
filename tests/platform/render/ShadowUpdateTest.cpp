// Redrawing only the shadow map's texels under the casters that moved gives the picture a whole redraw does.
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <vector>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace {

class ShadowUpdate : public pltest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so this check keeps the scene
        // from being built after one.
        if (IsSkipped()) return;
        pl::GameObject& cam = pl::GameObject::create("Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 7, -10});
        cam.transform().lookAt({0, 0, 1});
        cam.addComponent<pl::Camera>();
        pl::GameObject& sun = pl::GameObject::create("Sun");
        sun.transform().setEulerAngles({50, 30, 0});
        sun.addComponent<pl::Light>();
        pl::GameObject& ground = pl::createPrimitive(pl::PrimitiveType::Box, "Ground");
        ground.transform().setPosition({0, -0.1f, 0});
        ground.transform().setLocalScale({20, 0.2f, 20});
        for (int i = 0; i < 3; ++i) movers_.push_back(&pl::createPrimitive(pl::PrimitiveType::Box, "Box").transform());
        place(0);
    }
    // Moves box i by shift times i along x from its fixed start, not from where it stands: at 1.5
    // the first stays, the second goes from 1.5 to 3 and the third from 0 to 3. The table holds
    // three places, one for each box SetUp makes.
    void place(float shift) {
        const glm::vec3 at[] = {{-2, 0.5f, 0}, {1.5f, 0.5f, 1}, {0, 0.5f, 3}};
        for (size_t i = 0; i < movers_.size(); ++i)
            movers_[i]->setPosition(at[i] + glm::vec3(shift * static_cast<float>(i), 0, 0));
    }
    std::vector<unsigned char> draw(pl::Renderer& r) {
        const int w = window_.width(), h = window_.height();
        r.drawFrame(w, h);
        std::vector<unsigned char> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        return px;
    }
    std::vector<pl::Transform*> movers_;
};

TEST_F(ShadowUpdate, MovedCastersRedrawnInPlaceMatchAWholeRedraw) {
    pl::Renderer kept;
    ASSERT_TRUE(kept.init());
    // This first frame gives kept a shadow map to update; the frames after it differ only in where
    // the casters stand.
    const std::vector<unsigned char> before = draw(kept);
    // Two casters moved a little (their places overlap), then far (old and new places apart).
    for (const float shift : {0.05f, 1.5f}) {
        SCOPED_TRACE(shift);
        place(shift);
        const std::vector<unsigned char> updated = draw(kept);
        // A renderer made anew in each pass holds no earlier shadow map, so it has to draw the
        // whole of it.
        pl::Renderer fresh;
        ASSERT_TRUE(fresh.init());
        EXPECT_TRUE(updated == draw(fresh)) << "a texel redrawn in place differs from a whole redraw";
        // Guards against a pass where neither renderer reacts to the move and equal pictures prove
        // nothing.
        EXPECT_FALSE(updated == before) << "the boxes and their shadows moved";
    }
}

}  // namespace
