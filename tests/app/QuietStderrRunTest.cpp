// What a newcomer reads on stderr when the machine lacks something: one line of the game's own, not the
// libraries' probe noise.
#include <gtest/gtest.h>

#include <fstream>

#include "ChildRun.h"
#include "support/EngineFixture.h"

namespace {

bool hasSoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

TEST(QuietStderrRun, WithoutASoundCardTheGameSaysOnceThatItRunsSilentAndALSASaysNothing) {
    if (hasSoundCard()) GTEST_SKIP() << "this machine has a sound card";
    const auto dir = pltest::makeTempDir("quiet");
    // A window (offscreen) with the audio device chosen as a player's run does; no XDG_RUNTIME_DIR either.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // The software GL driver's own allocations, which the test programs suppress in-process, are no leak of ours.
    if (pltest::kSanitized) {
        const char* options = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":detect_leaks=0").c_str(), 1);
    }
    const pltest::ChildResult run = pltest::runPunchline({"--scene", "empty", "--frames", "5", "--data-dir", dir.string()},
                                                         {}, {"SDL_AUDIODRIVER", "XDG_RUNTIME_DIR"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "no audio device: running silent\n");
    std::filesystem::remove_all(dir);
}

}  // namespace
