/*
 * Checks a hidden corner button that switches logging on after five presses and vanishes ten
 * seconds into its scene. Simulated pointer presses go through the input module, and a small
 * engine module runs the GUI pass in which the button is drawn and pressed. Logging starts
 * disabled, so the change can be seen in the log switch, the toast and the stored preference.
 */
#include <gtest/gtest.h>

#include "MonetizationFixture.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/MonetizationDebugger.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/Gui.h"
#include "platform/services/Toast.h"

namespace {

// The immediate-mode pass as the overlay layer runs it, without a window.
struct GuiPass final : pl::EngineModule {
    // OnGUI calls are valid only between beginPass and endPass, so the whole round over the
    // components sits inside one pass.
    void onRender() override {
        pl::Gui::beginPass(false);
        pl::Engine::current().forEachGUI([](pl::Component& c) { c.OnGUI(); });
        pl::Gui::endPass();
    }
};

class MonetizationDebuggerTest : public pltest::MonetizationFixture {
protected:
    void SetUp() override {
        MonetizationFixture::SetUp();
        engine().addModule(&input_);
        engine().addModule(&gui_);
        pl::Application::setHeadless(false);  // an activity for the toast
        pl::Log::setEnabled(false);
        debugger_ = &pl::GameObject::create("MonetizationDebugger").addComponent<MonetizationDebugger>();
    }
    /// Press and release at a top-left pixel point.
    void tap(float x, float y) {
        // The pointer counts y from the bottom, so the given top-left y is flipped. On a screen
        // 960 high, 900 becomes 60.
        const glm::vec2 p(x, static_cast<float>(pl::Screen::height()) - y);
        pl::Input::simulatePointer(true, p);
        // Press and release each get a frame of their own. Set in the same frame, the press would
        // be overwritten before the GUI pass saw it.
        runFrames(1);
        pl::Input::simulatePointer(false, p);
        runFrames(1);
    }
    void tapCorner() { tap(500, 900); }

    pl::InputModule input_;
    GuiPass gui_;
    pl::Ref<MonetizationDebugger> debugger_;
};

TEST_F(MonetizationDebuggerTest, TheCornerButtonLiesInTheBottomRightFifthByQuarter) {
    const pl::Gui::Rect r = debugger_->bottomRight;
    // On a 540 by 960 screen the last fifth of the width starts at 432 and is 108 wide, and the
    // last quarter of the height starts at 720 and is 240 high.
    EXPECT_FLOAT_EQ(r.x, 432);
    EXPECT_FLOAT_EQ(r.y, 720);
    EXPECT_FLOAT_EQ(r.width, 108);
    EXPECT_FLOAT_EQ(r.height, 240);
    // The first point lies left of 432 and the second above 720, so each misses the corner on one
    // axis only.
    tap(400, 900);
    tap(500, 700);
    EXPECT_EQ(debugger_->logsCount, 0) << "presses outside the corner";
}

TEST_F(MonetizationDebuggerTest, TheFifthPressEnablesLogsOnceAndForAll) {
    for (int i = 0; i < 4; ++i) tapCorner();
    EXPECT_EQ(debugger_->logsCount, 4);
    EXPECT_FALSE(AdConstants::UseLogs());
    EXPECT_TRUE(pl::ToastRecords::history().empty());
    EXPECT_FALSE(pl::Log::enabled());

    tapCorner();
    EXPECT_TRUE(AdConstants::UseLogs());
    EXPECT_TRUE(pl::Log::enabled());
    ASSERT_EQ(pl::ToastRecords::history().size(), 1u);
    EXPECT_EQ(pl::ToastRecords::history()[0].message, "Logs Enabled");

    // Presses six and seven must not repeat the toast.
    tapCorner();
    tapCorner();
    EXPECT_EQ(pl::ToastRecords::history().size(), 1u);
    // Closing and reopening makes the value come from the data folder, not from memory.
    pl::Prefs::close();
    ASSERT_TRUE(pl::Prefs::open(dataDir()));
    EXPECT_EQ(pl::Prefs::getInt("UseLogs"), 1) << "saved at once";
}

TEST_F(MonetizationDebuggerTest, GoneTenSecondsAfterItsSceneStarted) {
    runFor(9.9f);
    tapCorner();
    EXPECT_EQ(debugger_->logsCount, 1);
    // The tap already used two frames after 9.9 seconds, and 0.2 more crosses the ten-second
    // limit.
    runFor(0.2f);
    EXPECT_FALSE(debugger_);
    EXPECT_EQ(pl::GameObject::find("MonetizationDebugger"), nullptr);
    // Five presses would enable the logs if the button were still there.
    for (int i = 0; i < 5; ++i) tapCorner();
    EXPECT_FALSE(AdConstants::UseLogs());
}

}  // namespace
