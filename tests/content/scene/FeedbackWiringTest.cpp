/*
 * Plays the game headless and judges the feedback by the sounds a null audio mixer records. Levels
 * are given as JSON text, punches come from the autoplay bot or from simulated presses, and the
 * recorded plays are then filtered by clip kind and compared by volume, loop flag, time and count.
 * The mixer belongs to the fixture and is registered with the engine only while a test runs. Tests
 * that count plays clear the record just before the press they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/data/FeedbackConfig.h"
#include "content/scene/FeedbackSettingsPanel.h"
#include "game/characters/Boxes.h"
#include "game/feedback/SettingsPanel.h"
#include "game/feedback/SoundManager.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "tools/AutoPlayer.h"

namespace {

// Builds a one-character level in which a single flag is set: levelText("disco", "Discolevel")
// yields "level": {"Discolevel": true}. The rest is the same for both levels, so the flag and the
// name are all that can make their loops differ.
std::string levelText(const char* name, const char* flag) {
    return std::string(R"({"name": ")") + name + R"(", "level": {")" + flag + R"(": true},
  "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
  "characters": [{"pose": {"position": [0, 0, 2.5], "rotation": [0, 180, 0]}, "clip": "Idle"}],
  "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})";
}

// The game as it runs headless, with a null sound device that records plays.
class FeedbackWiringTest : public pltest::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The base fixture has to be set up first, and TearDown goes in reverse: the mixer leaves
        // the engine before the base is torn down, so the engine does not keep a pointer to a
        // member about to be destroyed.
        engine().addModule(&mixer_);
    }
    void TearDown() override {
        engine().removeModule(&mixer_);
        GameFixture::TearDown();
    }
    /// Plays of clips of a kind ("GroundHit-1", "GroundHit-2", …) as (volume, loop, game time).
    std::vector<pl::AudioPlay> playsOf(const std::string& kind) const {
        std::vector<pl::AudioPlay> out;
        // The dash is part of the prefix and must match at position 0, so "Disco" finds "Disco-1"
        // but not a clip whose name merely contains or continues the word. Plays keep the order in
        // which the mixer lists them.
        for (const pl::AudioPlay& p : mixer_.plays())
            if (p.clip.rfind(kind + "-", 0) == 0) out.push_back(p);
        return out;
    }
    /// A finger down for a few frames, then up.
    void press(glm::vec2 at) {
        pl::Input::simulatePointer(true, at);
        runFrames(3);
        pl::Input::simulatePointer(false, at);
        runFrames(1);
    }
    pl::AudioMixer mixer_{pl::AudioMixer::Device::Null};
};

TEST_F(FeedbackWiringTest, AnAutoplayRunPunchesWithASoundStartsEachLevelsLoopAndWinsWithTheLastHit) {
    useLevels(
        {{"01-disco.json", levelText("disco", "Discolevel")}, {"02-guitar.json", levelText("guitar", "isGuitar")}});
    // Development mode is on only for the run, for the sake of the log lines checked at the end;
    // standard output is captured meanwhile to keep the bot's report out of the test output.
    pl::Application::setDev(true);
    testing::internal::CaptureStdout();
    content::AutoPlayer& bot = content::startAutoplay(2);
    pl::SceneManager::loadScene(content::kGameSceneIndex);
    // The limit of 6000 frames, 3000 a level, makes a stuck bot fail the assertion below instead
    // of hanging the test.
    for (int frame = 0; frame < 60 * 50 * 2 && !bot.finished(); ++frame) runFrames(1);
    testing::internal::GetCapturedStdout();
    pl::Application::setDev(false);
    ASSERT_TRUE(bot.finished());
    ASSERT_EQ(bot.won(), 2);

    const auto punches = playsOf("GroundHit");
    ASSERT_FALSE(punches.empty());
    for (const pl::AudioPlay& p : punches) EXPECT_FLOAT_EQ(p.volume, 0.3f);
    for (const char* kind : {"Disco", "Guitar"}) {
        const auto loops = playsOf(kind);
        ASSERT_FALSE(loops.empty()) << kind;
        EXPECT_FLOAT_EQ(loops.front().volume, 0.3f) << kind;
        EXPECT_TRUE(loops.front().loop) << kind;
    }
    // The levels are played in the order given, so the first disco loop must start before the
    // first guitar loop.
    EXPECT_LT(playsOf("Disco").front().time, playsOf("Guitar").front().time);
    const auto wins = playsOf("LastHit");
    // One winning hit for each of the two levels.
    ASSERT_EQ(wins.size(), 2u);
    for (const pl::AudioPlay& p : wins) EXPECT_FLOAT_EQ(p.volume, 0.6f);

    // The development log shows the same requests.
    std::vector<std::string> lines = pl::Log::recent();
    // Compares whole lines, so the volume must be printed exactly as written here.
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("PlayOnShot GroundHit 0.3"));
    EXPECT_TRUE(has("PlayBG Guitar 0.3"));
    EXPECT_TRUE(has("PlayOnShot LastHit 0.6"));
}

TEST_F(FeedbackWiringTest, WhileTheSettingsPanelIsOpenPressesOnThePlayAreaThrowNoPunch) {
    startGame();
    content::FeedbackConfig feedback;
    ASSERT_EQ(content::loadFeedbackConfig(pl::Application::assetDirectory() / "scenes/feedback.json", feedback), "");
    // The panel is built under the running game's own UI, so its presses compete with the game's
    // input as they would in play.
    const content::SettingsScreen screen =
        content::buildSettingsPanel(pl::GameObject::find("Game UI")->transform(), feedback);
    runFrames(1);
    const glm::vec2 playArea{270, 480};

    press(screen.gearButton->getComponent<pl::RectTransform>()->screenRect().center());
    runFor(0.5f);
    ASSERT_TRUE(screen.panel->gameObject().activeSelf());
    // Drops what was recorded while the panel opened, so that only the press on the play area can
    // add a thud.
    mixer_.clearPlays();
    press(playArea);
    runFor(0.5f);
    EXPECT_TRUE(playsOf("GroundHit").empty());

    // The next press follows without a wait, so punching must work again as soon as the panel is
    // told to close. Exactly one thud also shows that the earlier blocked press was not kept and
    // played later.
    screen.panel->close();
    press(playArea);
    runFor(0.5f);
    EXPECT_EQ(playsOf("GroundHit").size(), 1u);
}

// The punch's own quiet thud and the crate's full one come 0.03 s apart: both must be heard.
TEST_F(FeedbackWiringTest, APunchedCrateIsHeardAtFullVolumeRightAfterThePunch) {
    // The character stands aside at x = 2 and the stack of three crates at x = 0, nearer the
    // camera, so a press aimed at a crate does not meet the character first.
    useLevels({{"01-crates.json", R"({"name": "crates",
  "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0], "frameCharacters": false},
  "characters": [{"pose": {"position": [2, 0, 4], "rotation": [0, 180, 0]}, "clip": "Idle"}],
  "kit": {"crates": [{"position": [0, 0, 2.5], "count": 3}]},
  "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})"}});
    startGame();
    runFrames(3);
    const Boxes& crates = *level().gameObject().getComponentInChildren<Boxes>();
    mixer_.clearPlays();
    // Projects the second crate's position to the screen and drops the depth, so the press follows
    // the camera given in the level text.
    press(glm::vec2(gm().mainCamera->worldToScreenPoint(crates.boxParts[1]->transform().position())));
    runFor(0.3f);

    const auto thuds = playsOf("GroundHit");
    ASSERT_EQ(thuds.size(), 2u);
    EXPECT_FLOAT_EQ(thuds[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(thuds[1].volume, 1);
    // The gap is shorter than the sound manager's cooldown, so this pair covers the case where a
    // second sound of the same kind still has to be played.
    EXPECT_LT(thuds[1].time - thuds[0].time, SoundManager::kCooldown);
    EXPECT_EQ(playsOf("CrateBreak").size(), 1u);
}

}  // namespace
