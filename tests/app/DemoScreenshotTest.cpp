// `punchline --scene demo --screenshot d.png --frames 30`, run through the app's own entry point:
// the picture shows sky, lit ground with a shadow, and the UI's label and button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include <glm/glm.hpp>

#include "ScreenshotPicture.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "support/EngineFixture.h"

namespace {

float luminance(glm::vec3 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

TEST(DemoScreenshot, SkyGroundShadowAndLabelDifferAsTheyShould) {
    const auto dir = pltest::makeTempDir("demo-shot");
    const auto file = dir / "d.png";
    app::Options o;
    o.scene = "demo";
    o.screenshot = file;
    o.frames = 30;
    o.dataDir = dir / "data";
    ASSERT_EQ(app::run(o), 0);

    const auto loaded = pltest::loadPicture(file);
    ASSERT_TRUE(loaded);
    const pltest::Picture& pic = *loaded;
    ASSERT_EQ(pic.width, 540);
    ASSERT_EQ(pic.height, 960);

    const glm::vec3 sky = pic.at(270, 10);
    const glm::vec3 ground = pic.at(270, 700);
    EXPECT_GT(sky.b, sky.g);
    EXPECT_GT(ground.g, ground.b);

    // A shadow: ground-coloured pixels clearly darker than lit ground, in the band under the props.
    bool shadow = false;
    for (int y = 480; y < 620 && !shadow; y += 2)
        for (int x = 0; x < pic.width && !shadow; x += 2) {
            const glm::vec3 c = pic.at(x, y);
            shadow = c.g > c.b && c.g > c.r && luminance(c) < luminance(ground) * 0.75f;
        }
    EXPECT_TRUE(shadow);

    // The title plate is dark and carries bright letters; the sky beside it is neither.
    const glm::vec3 plate = pic.at(90, 60);
    EXPECT_LT(luminance(plate), 0.3f);
    float brightest = 0;
    for (int y = 50; y < 110; ++y)
        for (int x = 140; x < 400; ++x) brightest = std::max(brightest, luminance(pic.at(x, y)));
    EXPECT_GT(brightest, 0.85f);
    EXPECT_GT(luminance(pic.at(20, 60)), 0.5f);
    std::filesystem::remove_all(dir);
}

TEST(CommandLine, UnknownSceneAndUnwritableScreenshotExitTwo) {
    const auto dir = pltest::makeTempDir("cli");
    app::Options o;
    o.dataDir = dir;
    o.scene = "nowhere";
    EXPECT_EQ(app::run(o), 2);
    o.scene = "demo";
    o.frames = 2;
    o.screenshot = dir / "missing-folder" / "x.png";
    EXPECT_EQ(app::run(o), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
