// System events from the window reach Input (bottom-left pixels), the engine and the overlay's F1 key.
#include <SDL.h>

#include "RenderFixture.h"
#include "platform/input/Input.h"

namespace {

class WindowEvents : public pltest::RenderFixture {
protected:
    // SDL_PushEvent answers 1 when the event is queued, 0 when a filter drops it and a negative
    // number on failure. A failed ASSERT leaves only this helper, and the test goes on.
    void push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    SDL_Event mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // An id of 0 differs from SDL_TOUCH_MOUSEID, which SDL gives to mouse events it makes from
        // touches.
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // SDL gives finger places as fractions of the window, 0 to 1, with y counted down from the
    // top.
    SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
};

TEST_F(WindowEvents, MouseIsFingerZeroInBottomLeftPixels) {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_.sdlWindow(), &ww, &wh);
    // Mouse events come in window units and Input answers in pixels; on a display with two pixels
    // a unit, y 20 lies 40 pixels below the top.
    const float sx = static_cast<float>(window_.width()) / static_cast<float>(ww);
    const float sy = static_cast<float>(window_.height()) / static_cast<float>(wh);
    push(mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    runFrames(1);
    EXPECT_TRUE(pl::Input::getMouseButtonDown(0));
    EXPECT_EQ(pl::Input::mousePosition(), glm::vec2(10 * sx, static_cast<float>(window_.height()) - 20 * sy));
    ASSERT_EQ(pl::Input::touchCount(), 1);
    EXPECT_EQ(pl::Input::getTouch(0).fingerId, 0);
    push(mouse(SDL_MOUSEBUTTONUP, 10, 20));
    runFrames(1);
    EXPECT_TRUE(pl::Input::getMouseButtonUp(0));
}

TEST_F(WindowEvents, TouchesKeepTheirOwnIdsAndDriveThePointer) {
    push(finger(SDL_FINGERDOWN, 7001, 0.25f, 0.75f));
    push(finger(SDL_FINGERDOWN, 7002, 0.5f, 0.5f));
    runFrames(1);
    ASSERT_EQ(pl::Input::touchCount(), 2);
    EXPECT_EQ(pl::Input::getTouch(0).fingerId, 0);
    EXPECT_EQ(pl::Input::getTouch(1).fingerId, 1);
    // The first finger leads the pointer: 0.75 from the top is 0.25 from the bottom, so x and y
    // share the one factor.
    EXPECT_EQ(pl::Input::mousePosition(), 0.25f * glm::vec2(window_.width(), window_.height()));
    EXPECT_TRUE(pl::Input::getMouseButtonDown(0));
    push(finger(SDL_FINGERUP, 7001, 0.25f, 0.75f));
    push(finger(SDL_FINGERUP, 7002, 0.5f, 0.5f));
    runFrames(2);
    EXPECT_EQ(pl::Input::touchCount(), 0);
    push(finger(SDL_FINGERDOWN, 7003, 0.1f, 0.1f));
    runFrames(1);
    EXPECT_EQ(pl::Input::getTouch(0).fingerId, 0) << "a lifted finger's id is free again";
}

TEST_F(WindowEvents, F1TogglesTheDeveloperOverlayAndQuitStopsTheEngine) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F1;
    push(key);
    runFrames(1);
    EXPECT_TRUE(gui_->devOverlay().visible());
    runFrames(1);  // the overlay draws without trouble
    // The same key-down event is pushed again with no key-up between, and the second press hides
    // the overlay.
    push(key);
    runFrames(1);
    EXPECT_FALSE(gui_->devOverlay().visible());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    runFrames(1);
    EXPECT_TRUE(engine().quitRequested());
}

}  // namespace
