/*
 * Checks the overlay that waits for a first touch at launch. A simulated tap goes through the
 * input module to the overlay, which ignores it during its first second and afterwards hides
 * itself and cancels the app-open ad waiting to load. A static flag carries that result over to
 * overlays created later.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "monetization/ads/AppOpenStandby.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"

namespace {

class AppOpenStandbyTest : public pltest::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        engine().addModule(&input_);
    }
    void TearDown() override {
        engine().unloadAll();
        // The scene is unloaded first, so no object is still running when its input module goes.
        engine().removeModule(&input_);
        AdsFixture::TearDown();
    }
    // Runs one frame after creation, so a test sees the overlay after its start-up code.
    pl::GameObject& overlay() {
        pl::GameObject& go = pl::GameObject::create("AppOpenStandby");
        go.addComponent<AppOpenStandby>();
        runFrames(1);
        return go;
    }
    void tap() {
        // Press and release fall in separate frames, so the overlay gets a frame with the pointer
        // down.
        pl::Input::simulatePointer(true, {100, 100});
        runFrames(1);
        pl::Input::simulatePointer(false, {100, 100});
        runFrames(1);
    }

    pl::InputModule input_;
};

TEST_F(AppOpenStandbyTest, AFirstTouchAfterASecondRemovesItForTheProcessAndCancelsShowOnLoad) {
    pl::Prefs::setInt("FirstLaunch", 1);
    build();
    max().ShowAppOpenOnLoad = true;
    pl::GameObject& first = overlay();
    EXPECT_TRUE(first.activeSelf());
    tap();
    EXPECT_TRUE(first.activeSelf()) << "within the first second";
    EXPECT_TRUE(max().ShowAppOpenOnLoad);
    runFor(1);
    tap();
    EXPECT_FALSE(first.activeSelf());
    // The flag is static and outlives this object; that is why the second overlay below is
    // inactive after its first frame.
    EXPECT_FALSE(AppOpenStandby::flag);
    EXPECT_FALSE(max().ShowAppOpenOnLoad);

    EXPECT_FALSE(overlay().activeSelf()) << "a later scene start does not show it again";
}

}  // namespace
