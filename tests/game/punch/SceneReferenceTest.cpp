// A reference the scene should have set but did not: in a release build the component that needs it
// logs one line naming itself and the field, skips the step, and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "PunchFixture.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace {

using pltest::PunchFixture;

class SceneReferenceTest : public PunchFixture {
protected:
    bool logged(const std::string& line) {
        const auto lines = pl::Log::recent();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::string on(const pl::Component& c, const char* className) {
        return std::string(className) + " on \"" + c.gameObject().name() + "\": ";
    }
};

TEST_F(SceneReferenceTest, AMissingReferenceIsNamedWhenItIsNeededAndThePunchGoesOnWithoutIt) {
    struct Case {
        std::function<std::string()> unset;  // returns the line expected
    };
    const Case cases[] = {
        {[this] {
            arm().HandPos.reset();
            return on(arm(), "PunchHandler") + "HandPos is null";
        }},
        {[this] {
            game().punchHandler.reset();
            return on(hitAble(), "HitAble") + "game.punchHandler is null";
        }},
        {[this] {
            game().levelManager->currentSpawnLevel.reset();
            return on(game(), "GameManager") + "levelManager->currentSpawnLevel is null";
        }},
    };
    const glm::vec2 aim = screenPoint(part("Body").transform().position());
    for (const Case& c : cases) {
        TearDown();  // a fresh scene for each case
        SetUp();
        pl::Guard::setStopOnFailure(false);
        pl::Log::clearRecent();
        const std::string expected = c.unset();
        press(aim);
        release(aim);
        runFor(1);
        EXPECT_TRUE(logged(expected)) << expected;
    }
}

}  // namespace
