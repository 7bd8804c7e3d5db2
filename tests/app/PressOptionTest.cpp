// --press NAME@FRAME: read from the command line in frame order, refused when malformed, and a press that
// finds no button ends the run with exit code 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandLineArgs.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "support/EngineFixture.h"

namespace {

using pltest::parse;

// The parsing tests go through parse alone and start no run; the last test skips the command line
// and fills Options::presses itself. A press splits at its last @, so "a@b@5" is the button "a@b"
// at frame 5, and the list is sorted stably by frame.
TEST(PressOption, PressesAreReadInFrameOrderKeepingNamesWithAnAt) {
    const app::ParseResult r = parse({"--press", "Rewarded@30", "--press", "a@b@5", "--press", "MrecShow@30"});
    ASSERT_TRUE(r.options);
    const auto& p = r.options->presses;
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].name, "a@b");
    EXPECT_EQ(p[0].frame, 5);
    EXPECT_EQ(p[1].name, "Rewarded") << "equal frames keep their order";
    EXPECT_EQ(p[2].name, "MrecShow");
}

TEST(PressOption, MalformedPressesExitWithTwo) {
    // Frames count from 1, so 0 is refused like -1. The last entry has eleven digits, more than a
    // 32-bit int holds.
    for (const char* bad :
         {"Rewarded", "@5", "Rewarded@", "Rewarded@0", "Rewarded@-1", "Rewarded@x", "R@12345678901"}) {
        SCOPED_TRACE(bad);
        const app::ParseResult r = parse({"--press", bad});
        EXPECT_FALSE(r.options);
        EXPECT_EQ(r.exitCode, 2);
    }
}

TEST(PressOption, APressThatFindsNoButtonEndsTheRunWithTwo) {
    const auto dir = pltest::makeTempDir("press");
    app::Options o;
    o.headless = true;
    o.fixedDt = 0.02f;
    o.frames = 20;
    o.seed = 1;
    o.dataDir = dir;
    o.scene = "adtest";
    // Both frames lie within the 20 the run is given, so the second press is really tried.
    o.presses = {{"BannerHide", 5}, {"NoSuchButton", 10}};
    EXPECT_EQ(app::run(o), 2);
    std::filesystem::remove_all(dir);
}

}  // namespace
