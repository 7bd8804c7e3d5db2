// `punchline --screenshot f.png --frames N` on a first launch: the policy panel waits over the launch
// scene; with --autoplay the policy is accepted and the loading bar fills over 7 s of game time.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "ScreenshotPicture.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "support/EngineFixture.h"

namespace {

bool isCard(glm::vec3 c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; }
bool isBarFill(glm::vec3 c) { return c.r > 0.9f && c.g > 0.6f && c.b < 0.4f; }

TEST(LaunchScreenshot, ThePanelWaitsAndAfterAcceptTheBarFillsByHalfInHalfItsTime) {
    struct Case {
        bool autoplay;
        int frames;
        bool panel;
        bool barLeft, barRight;  ///< fill at the bar's left and right end
    };
    // Accept comes after the bot's look (about 1.3 s); half of 7 s later is frame 240 at 0.02 s.
    for (const Case c : {Case{false, 90, true, false, false}, Case{true, 240, false, true, false}}) {
        SCOPED_TRACE(c.frames);
        const auto dir = pltest::makeTempDir("launch-shot");
        app::Options o;
        o.autoplay = c.autoplay;
        o.levels = 1;
        o.fixedDt = 0.02f;
        o.seed = 1;
        o.screenshot = dir / "f.png";
        o.frames = c.frames;
        o.dataDir = dir / "data";
        ASSERT_EQ(app::run(o), c.autoplay ? 1 : 0) << "the bot has not won its level yet";

        const auto pic = pltest::loadPicture(o.screenshot);
        ASSERT_TRUE(pic);
        auto at = [&](int x, int y) { return pic->at(x, y); };
        EXPECT_EQ(isCard(at(60, 480)), c.panel);
        EXPECT_EQ(isBarFill(at(100, 760)), c.barLeft);
        EXPECT_EQ(isBarFill(at(420, 760)), c.barRight);
    }
}

}  // namespace
