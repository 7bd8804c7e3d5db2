// Screenshot requests fail with a message naming the path when nothing can be written.
#include <gtest/gtest.h>

#include "platform/render/RenderModule.h"
#include "platform/render/Screenshot.h"
#include "support/EngineFixture.h"

namespace {

// Checks two ways a screenshot fails, a capture without a window and a file that cannot be
// written, and that the message names the path and nothing is left on disk.
class Screenshots : public pltest::EngineFixture {};

TEST_F(Screenshots, HeadlessCaptureFailsNamingThePathAndWritesNothing) {
    pl::RenderModule render(nullptr);
    engine().addModule(&render);
    const auto file = dataDir() / "shot.png";
    // The 2 makes the request wait for the second frame: it is still pending after one and settled
    // after two.
    pl::Screenshot::request(file, 2);
    runFrames(1);
    EXPECT_TRUE(pl::Screenshot::pending()) << "waits for its frame";
    runFrames(1);
    EXPECT_FALSE(pl::Screenshot::pending());
    EXPECT_FALSE(pl::Screenshot::lastResult());
    EXPECT_NE(pl::Screenshot::lastResult().message.find(file.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file));
    // render is a local and dies before the fixture's tear-down, so the engine has to let go of it
    // here.
    engine().removeModule(&render);
}

TEST_F(Screenshots, WriteFailuresNameThePath) {
    // 16 bytes fit 2 by 2 pixels of four channels, but fall short of the 64 that 4 by 4 needs.
    const std::vector<uint8_t> pixels(2 * 2 * 4, 128);
    const auto missingDir = dataDir() / "no-such-folder" / "shot.png";
    const auto bad = pl::Screenshot::writePng(missingDir, 2, 2, pixels);
    EXPECT_FALSE(bad);
    EXPECT_NE(bad.message.find(missingDir.string()), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(missingDir.parent_path())) << "creates nothing else";

    EXPECT_FALSE(pl::Screenshot::writePng(dataDir() / "short.png", 4, 4, pixels)) << "too few pixels";
    EXPECT_TRUE(pl::Screenshot::writePng(dataDir() / "ok.png", 2, 2, pixels));
    EXPECT_GT(std::filesystem::file_size(dataDir() / "ok.png"), 0u);
}

}  // namespace
