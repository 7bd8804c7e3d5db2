// Immediate-mode buttons hit-tested from pointer state, headless and drawn.
#include <gtest/gtest.h>

#include <stb_image.h>

#include "RenderFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Gui.h"
#include "platform/render/Screenshot.h"

namespace {

// A button at (20, 30) 200×100, top-left pixels; counts its clicks.
class ClickCounter : public pl::Component {
public:
    // The tint is set again in each pass because a new pass starts from white. A click is counted
    // in the pass where button returns true.
    void OnGUI() override {
        pl::Gui::setColor(tint);
        if (pl::Gui::button({20, 30, 200, 100}, "Use Logs")) ++clicks;
    }
    glm::vec4 tint{1};
    int clicks = 0;
};

// Screen point (bottom-left origin) of a top-left pixel.
glm::vec2 screen(float x, float y) { return {x, static_cast<float>(pl::Screen::height()) - y}; }

// Runs the input and render modules without a window, so buttons are hit-tested from simulated
// pointer state alone.
class HeadlessGui : public pltest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().addModule(&input_);
        engine().addModule(&render_);
    }
    // Presses at downAt, moves to upAt while held and releases there, with a frame after each step
    // so that the GUI sees each state. Returns the clicks of a fresh panel, which is destroyed
    // again so that its button does not stay for the next case.
    int click(glm::vec2 downAt, glm::vec2 upAt, glm::vec4 tint = glm::vec4(1)) {
        auto& c = pl::GameObject::create("Panel").addComponent<ClickCounter>();
        c.tint = tint;
        pl::Input::simulatePointer(true, downAt);
        runFrames(1);
        pl::Input::simulatePointer(true, upAt);
        runFrames(1);
        pl::Input::simulatePointer(false, upAt);
        // More than one frame, so that a click counted again after the release would show in the
        // result.
        runFrames(3);
        const int clicks = c.clicks;
        pl::destroyImmediate(&c.gameObject());
        return clicks;
    }
    pl::InputModule input_;
    pl::RenderModule render_{nullptr};
    // Declared after render_ because it is built from it; members are destroyed in reverse order,
    // so gui_ goes first.
    pl::ImGuiLayer gui_{render_};
};

TEST_F(HeadlessGui, ButtonClicksOnlyWhenPressedAndReleasedInside) {
    struct Case {
        const char* what;
        glm::vec2 down, up;
        int clicks;
    };
    // Counted from the top left, the button covers x from 20 up to but not including 220 and y
    // from 30 up to but not including 130, so (220, 130) is just outside.
    const Case cases[] = {
        {"inside", screen(50, 60), screen(100, 90), 1},
        {"dragged out", screen(50, 60), screen(400, 500), 0},
        {"pressed outside", screen(400, 500), screen(50, 60), 0},
        {"bottom-right edge is outside", screen(220, 130), screen(220, 130), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(click(c.down, c.up), c.clicks);
    }
}

TEST_F(HeadlessGui, TransparentButtonStillTakesPresses) {
    EXPECT_EQ(click(screen(30, 40), screen(30, 40), glm::vec4(0)), 1);
}

TEST_F(HeadlessGui, TintResetsEachPass) {
    pl::Gui::setColor(glm::vec4(0));
    runFrames(1);
    pl::Gui::beginPass(false);
    EXPECT_EQ(pl::Gui::color(), glm::vec4(1));
    pl::Gui::endPass();
}

class DrawnGui : public pltest::RenderFixture {};

TEST_F(DrawnGui, VisibleButtonIsDrawnAndTransparentOneIsNot) {
    auto& c = pl::GameObject::create("Panel").addComponent<ClickCounter>();
    struct Case {
        glm::vec4 tint;
        bool drawn;
    };
    for (const Case k : {Case{glm::vec4(1), true}, Case{glm::vec4(0), false}}) {
        c.tint = k.tint;
        const auto file = dataDir() / "gui.png";
        pl::Screenshot::request(file);
        runFrames(1);
        ASSERT_TRUE(pl::Screenshot::lastResult()) << pl::Screenshot::lastResult().message;
        int w = 0, h = 0, n = 0;
        // The final 4 asks for RGBA whatever the file holds, which the offsets of four bytes per
        // pixel below depend on.
        stbi_uc* px = stbi_load(file.c_str(), &w, &h, &n, 4);
        ASSERT_NE(px, nullptr);
        // The button's face is dark grey over an empty scene's light horizon colour.
        const stbi_uc* inside = px + (static_cast<size_t>(80) * w + 120) * 4;
        // Pixel (300, 300) is clear of the button, which ends at 220 across and 130 down; (120,
        // 80) above is its centre.
        const stbi_uc* outside = px + (static_cast<size_t>(300) * w + 300) * 4;
        // Only red is compared, and the inside must be more than 40 levels darker to count as
        // drawn. Without a visible button both pixels show the background, so the comparison is
        // false.
        EXPECT_EQ(inside[0] + 40 < outside[0], k.drawn) << int(inside[0]) << " vs " << int(outside[0]);
        stbi_image_free(px);
    }
}

}  // namespace
