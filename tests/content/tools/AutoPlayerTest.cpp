#include <cstdio>
#include <sstream>

#include "content/GameFixture.h"
#include "content/tools/AutoPlayer.h"
#include "platform/core/Engine.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Text.h"

namespace {

class AutoPlayerTest : public pltest::GameFixture {
protected:
    /// One launch as `punchline --headless --autoplay --levels N` runs it, on the fixture's data folder.
    std::vector<std::string> autoplay(int levels, std::string* firstLabel = nullptr) {
        EXPECT_TRUE(pl::Prefs::open(dataDir()));
        useLevels();
        testing::internal::CaptureStdout();
        content::AutoPlayer& bot = content::startAutoplay(levels);
        pl::SceneManager::loadScene(content::kGameSceneIndex);
        runFrames(2);
        // Read after two frames, while the first level is still being played; the label changes as
        // the bot moves on.
        if (firstLabel) *firstLabel = gm().levelNumberText->text();
        // Ends when the bot's run requests the quit, or after 3000 frames per level, which is
        // 18000 for six levels.
        for (int frame = 0; frame < 60 * 50 * levels && !engine().quitRequested(); ++frame) runFrames(1);
        EXPECT_TRUE(bot.finished());
        std::istringstream out(testing::internal::GetCapturedStdout());
        std::vector<std::string> lines;
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(AutoPlayerTest, WinsTheLevelsAskedForAndASecondLaunchGoesOnFromTheStoredProgress) {
    std::string label;
    const auto first = autoplay(6, &label);
    EXPECT_EQ(label, "Level 1");
    // Six win lines and one closing summary.
    ASSERT_EQ(first.size(), 7u);
    for (int i = 0; i < 6; ++i) {
        const std::string& line = first[static_cast<size_t>(i)];
        int shown = 0, index = 0, punches = 0;
        float seconds = 0;
        // sscanf returns the number of fields it converted, so 4 means that the whole line had the
        // expected form.
        ASSERT_EQ(std::sscanf(line.c_str(), "won level %d template %d punches %d seconds %f", &shown, &index, &punches,
                              &seconds),
                  4)
            << line;
        EXPECT_EQ(shown, i + 1);
        // The shown number counts from 1, while the template comes from the order table at the
        // zero-based position, so the two need not agree.
        EXPECT_EQ(index, RemoteLevelOrder::TextIntoNumbers[static_cast<size_t>(i)]);
        EXPECT_GE(punches, 1);
        EXPECT_GT(seconds, 1.7f) << "at least the win sequence";
    }
    EXPECT_EQ(first.back(), "autoplay: 6 levels won");
    EXPECT_EQ(GameData::LevelNo(), 6);

    // The stored level number of 6 has to survive this, which makes the next label "Level 7" and
    // the final count 6 + 6 = 12.
    relaunch();
    const auto second = autoplay(6, &label);
    EXPECT_EQ(label, "Level 7");
    ASSERT_EQ(second.size(), 7u);
    EXPECT_EQ(second.front().rfind("won level 7 template ", 0), 0u) << second.front();
    EXPECT_EQ(second.back(), "autoplay: 6 levels won");
    EXPECT_EQ(GameData::LevelNo(), 12);
}

// A restart the bot pressed itself is part of playing the level, not a way of leaving it: the level is
// then won from its restart, and only the levels asked for are restarted.
TEST_F(AutoPlayerTest, ARestartItWasToldToPressIsPlayedThroughAndTheLevelStillWon) {
    EXPECT_TRUE(pl::Prefs::open(dataDir()));
    useLevels();
    testing::internal::CaptureStdout();
    content::AutoPlayer& bot = content::startAutoplay(3);
    bot.setRestarts({false, true, false});
    pl::SceneManager::loadScene(content::kGameSceneIndex);
    runFrames(2);
    const int restartsBefore = gm().count;
    for (int frame = 0; frame < 60 * 50 * 3 && !bot.finished(); ++frame) runFrames(1);
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.failure(), "");
    EXPECT_EQ(bot.won(), 3);
    EXPECT_EQ(gm().count - restartsBefore, 1) << "one press of Restart, on the second level";
    EXPECT_EQ(GameData::LevelNo(), 3);
}

// The camera stays as written and the one character stands just in front of it, where the ">" button
// lies in the bottom-right corner of the 540x960 screen: the press skips the level.
TEST_F(AutoPlayerTest, ALevelLeftWithoutTheWinSequenceIsAFailureWithItsReasonNotAWin) {
    useLevels({{"01-under.json", R"({"name": "under",
  "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0], "frameCharacters": false},
  "characters": [{"pose": {"position": [0.7, 0, -3.1], "rotation": [0, 180, 0]}, "clip": "Idle"}],
  "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})"}});
    testing::internal::CaptureStdout();
    content::AutoPlayer& bot = content::startAutoplay(1);
    pl::SceneManager::loadScene(content::kGameSceneIndex);
    for (int frame = 0; frame < 60 * 20 && !bot.finished(); ++frame) runFrames(1);
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_TRUE(bot.finished());
    EXPECT_EQ(bot.won(), 0);
    EXPECT_EQ(bot.failure(), "left for the next level without the win sequence");
    // Comparing the complete output also proves that no win line was printed before the failure
    // and its summary.
    EXPECT_EQ(out, "autoplay: level 1 left for the next level without the win sequence\nautoplay: 0 levels won\n");
}

}  // namespace
