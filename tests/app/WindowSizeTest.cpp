// `punchline --window WxH`: the window (or the headless screen) takes that size; a bad size is one line
// naming the option and exit code 2.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLineArgs.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "support/EngineFixture.h"

namespace {

using pltest::parse;

// With no option the size is 540 by 960. The second parse keeps the default width, so only its
// height of 1170 shows that the value was read.
TEST(WindowSize, ReadsWidthByHeightAndRefusesAnythingElseWithExitTwo) {
    const app::ParseResult none = parse({});
    ASSERT_TRUE(none.options);
    EXPECT_EQ(none.options->window.width, 540);
    EXPECT_EQ(none.options->window.height, 960);
    const app::ParseResult tall = parse({"--window", "540x1170"});
    ASSERT_TRUE(tall.options);
    EXPECT_EQ(tall.options->window.width, 540);
    EXPECT_EQ(tall.options->window.height, 1170);

    // Each entry breaks the form in its own way: no separator, a missing height or width, a third
    // part, a sign, a capital X, 99999 above 8192, 100 below 128, and a space inside the number.
    for (const char* bad :
         {"540", "540x", "x960", "540x960x", "-540x960", "540X960", "540x99999", "100x960", "5 40x960"}) {
        SCOPED_TRACE(bad);
        // The capture starts just before the parse and ends just after it, so err holds what this
        // one value printed.
        testing::internal::CaptureStderr();
        const app::ParseResult r = parse({"--window", bad});
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // err begins with the expected line, the refused value quoted in it.
        EXPECT_EQ(err.rfind("--window: expected WIDTHxHEIGHT in pixels, each 128 to 8192 (e.g. 540x1170), not \"" +
                                std::string(bad) + "\"\n",
                            0),
                  0u)
            << err;
    }
}

TEST(WindowSize, AScreenshotOfTheGameHasTheWindowsSize) {
    const auto dir = pltest::makeTempDir("window-shot");
    app::Options o;
    o.window = {540, 1170};
    o.screenshot = dir / "g.png";
    o.frames = 3;
    o.fixedDt = 0.02f;
    o.dataDir = dir / "data";
    ASSERT_EQ(app::run(o), 0);
    int width = 0, height = 0, channels = 0;
    // stbi_info reads the size from the image header without decoding the pixels.
    ASSERT_TRUE(stbi_info(o.screenshot.c_str(), &width, &height, &channels));
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 1170);
    std::filesystem::remove_all(dir);
}

}  // namespace
