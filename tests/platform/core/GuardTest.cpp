/*
 * Checks what happens when a guard macro meets a null reference or a failed condition: with
 * stopping switched off it logs one line and leaves the function, with stopping switched on it
 * ends the process. A probe component holds the references, and a counter in it shows whether the
 * code after a guard was reached. The recent log lines are the other evidence, so they are cleared
 * before each fixture test. The stop switch is static, and the tests set it before they rely on
 * it.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

// Its members reach scene references the way game components do. Outside any namespace, as game
// components are, so the lines name it plainly.
class GuardProbe : public pl::Component {
public:
    pl::Ref<pl::GameObject> panel;
    pl::Ref<pl::GameObject> button;
    std::vector<pl::Ref<pl::GameObject>> parts;
    int reached = 0;

    void show() {
        PL_FAIL_NULL(panel, button);
        ++reached;
    }
    void showParts() {
        // Given a vector, the guard looks at the elements and names the null one by its index, as
        // in parts[1].
        PL_FAIL_NULL(parts);
        ++reached;
    }
    int partCount() {
        // The first argument is the value returned on failure, here -1, which no real size can
        // equal.
        PL_FAIL_NULL_V(-1, parts);
        return static_cast<int>(parts.size());
    }
    void needTwoParts() {
        PL_FAIL_COND(parts.size() < 2);
        ++reached;
    }
};

namespace {

// True only if the line was logged exactly once, so a repeated message fails the check as well as
// a missing one.
bool logged(const std::string& line) {
    const auto lines = pl::Log::recent();
    return std::count(lines.begin(), lines.end(), line) == 1;
}

class GuardTest : public pltest::EngineFixture {
protected:
    void SetUp() override {
        // The base set-up has to come first, because the objects below are created in the engine's
        // scene. Clearing the log afterwards also drops lines written during start-up.
        EngineFixture::SetUp();
        pl::Log::clearRecent();
        probe = &pl::GameObject::create("Settings").addComponent<GuardProbe>();
        probe->panel = &pl::GameObject::create("Panel");
        probe->button = &pl::GameObject::create("Button");
    }
    GuardProbe* probe = nullptr;
};

TEST_F(GuardTest, InReleaseAFailedGuardLogsOneLineNamingTheObjectAndFieldAndReturns) {
    pl::Guard::setStopOnFailure(false);
    probe->show();
    EXPECT_EQ(probe->reached, 1) << "nothing fails while the references are set";
    EXPECT_TRUE(pl::Log::recent().empty());

    // The reference is not reset by hand: destroying the object makes it read as null, and the
    // guard has to notice that.
    pl::destroyImmediate(probe->button.get());
    probe->show();
    EXPECT_EQ(probe->reached, 1);
    EXPECT_TRUE(logged("GuardProbe on \"Settings\": button is null"));

    probe->parts = {probe->panel, nullptr};
    probe->showParts();
    EXPECT_EQ(probe->partCount(), -1);
    EXPECT_EQ(probe->reached, 1);
    // One line each from show, showParts and partCount.
    EXPECT_EQ(pl::Log::recent().size(), 3u);
    EXPECT_EQ(pl::Log::recent().back(), "GuardProbe on \"Settings\": parts[1] is null");

    // One valid element remains, so the null check no longer matters and the size condition 1 < 2
    // is what fails. Its source text becomes part of the message.
    probe->parts.pop_back();
    probe->needTwoParts();
    EXPECT_EQ(probe->reached, 1);
    EXPECT_TRUE(logged("GuardProbe on \"Settings\": parts.size() < 2 is true"));
}

TEST_F(GuardTest, InReleaseALayerOutOfRangeOrAnUnknownSceneIsRefusedWithOneLine) {
    pl::Guard::setStopOnFailure(false);
    pl::GameObject& wall = pl::GameObject::create("Wall");
    wall.setLayer(7);
    for (const int layer : {32, -1, 39}) wall.setLayer(layer);
    EXPECT_EQ(wall.layer(), 7) << "kept, not wrapped to another layer";
    // The line for 39 is the last of the three and still reports layer 7, so 32 and -1 had not
    // changed it either.
    EXPECT_TRUE(logged("GameObject \"Wall\": layer 39 is outside 0-31; it stays 7"));

    pl::SceneManager::registerScene(0, "Launch", [](pl::Scene&) { pl::GameObject::create("Launched"); });
    pl::SceneManager::loadScene(0);
    // Both requests are made before the frame that carries them out. The second one is refused and
    // must leave the pending load of index 0 in place.
    pl::SceneManager::loadScene(5);
    runFrames(1);
    EXPECT_TRUE(logged("SceneManager::loadScene: no scene has build index 5"));
    EXPECT_EQ(pl::SceneManager::activeScene().name(), "Launch") << "the unknown index replaced nothing";
}

TEST_F(GuardTest, ADebugBuildStopsAtTheFailureWithItsMessage) {
    // This style runs the test program anew for the death check instead of continuing in a forked
    // copy, which matters when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
#ifdef NDEBUG
    EXPECT_FALSE(pl::Guard::stopOnFailure()) << "a release build goes on by default";
    pl::Guard::setStopOnFailure(true);
#else
    EXPECT_TRUE(pl::Guard::stopOnFailure()) << "a debug build stops by default";
#endif
    probe->button.reset();
    EXPECT_DEATH(probe->show(), "GuardProbe on \"Settings\": button is null");
}

TEST(GuardWithoutEngine, AskingForTheCurrentEngineWhenThereIsNoneStopsInEveryBuild) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    pl::Guard::setStopOnFailure(false);
    EXPECT_DEATH(pl::Engine::current(), "Engine::current: no engine exists");
    pl::Guard::setStopOnFailure(true);
}

}  // namespace
