// Headless presentation: no window, yet OnGUI buttons and input from code work.
#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Gui.h"
#include "platform/render/Presentation.h"
#include "platform/render/RenderModule.h"
#include "support/EngineFixture.h"

namespace {

// Starts the presentation headless, draws a button from a component's OnGUI and clicks it with
// simulated input, to show that both work without a window.
class Clicker : public pl::Component {
public:
    void OnGUI() override { clicks += pl::Gui::button({0, 0, 100, 100}, "Go") ? 1 : 0; }
    int clicks = 0;
};

class HeadlessPresentation : public pltest::EngineFixture {};

TEST_F(HeadlessPresentation, RunsHooksWithoutAWindow) {
    pl::Presentation presentation(engine(), true);
    EXPECT_TRUE(presentation.windowStatus()) << "no window was asked for";
    EXPECT_FALSE(presentation.hasGpu());
    EXPECT_FALSE(presentation.window().isOpen());
    EXPECT_TRUE(pl::Application::isHeadless());
    auto& clicker = pl::GameObject::create("Panel").addComponent<Clicker>();
    // Pointer positions count up from the bottom while the button is placed from the top, so 50
    // below the top edge is height minus 50.
    const glm::vec2 inside{50, static_cast<float>(pl::Screen::height()) - 50};
    pl::Input::simulatePointer(true, inside);
    // Released with no frame in between; the press must not be lost, and the pair must give
    // exactly one click.
    pl::Input::simulatePointer(false, inside);
    runFrames(3);
    EXPECT_EQ(clicker.clicks, 1);
}

}  // namespace
