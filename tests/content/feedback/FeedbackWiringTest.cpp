/*
 * Plays whole levels headless and checks which sounds the game asks for, at what volume and when.
 * A mixer with a null device joins the engine for each test and keeps a list of plays; the tests
 * drive the game by simulated presses or the autoplayer, let frames run, then filter that list by
 * clip kind. Levels for the sound tests come from JSON written here, so each holds just what its
 * sounds need. Two tests turn to the settings panel: one that it blocks punches, one that its
 * controls do not overlap.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "content/data/FeedbackConfig.h"
#include "content/scene/FeedbackSettingsPanel.h"
#include "content/tools/AutoPlayer.h"
#include "game/characters/Boxes.h"
#include "game/feedback/SettingsPanel.h"
#include "game/feedback/SoundManager.h"
#include "game/punch/PunchHandler.h"
#include "platform/audio/AudioMixer.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Makes a one-character level whose only switch is the given flag, so two levels built with it
// differ just in name and flag, and so in the background loop they should start.
std::string levelText(const char* name, const char* flag) {
    return std::string(R"({"name": ")") + name + R"(", "level": {")" + flag + R"(": true},
  "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
  "characters": [{"pose": {"position": [0, 0, 2.5], "rotation": [0, 180, 0]}, "clip": "Idle"}],
  "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})";
}

// The game as it runs headless, with a null sound device that records plays.
class FeedbackWiringTest : public pltest::GameFixture {
protected:
    // The engine is given a pointer to the mixer, so the mixer joins once the base fixture has set
    // the engine up and leaves before the base tears it down.
    void SetUp() override {
        GameFixture::SetUp();
        engine().addModule(&mixer_);
    }
    void TearDown() override {
        engine().removeModule(&mixer_);
        GameFixture::TearDown();
    }
    /// Plays of clips of a kind ("GroundHit-1", "GroundHit-2", …) as (volume, loop, game time).
    std::vector<pl::AudioPlay> playsOf(const std::string& kind) const {
        std::vector<pl::AudioPlay> out;
        // The dash and the match at position 0 keep kinds apart: asking for "Hit" finds "Hit-1"
        // but not "GroundHit-1".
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
    pl::Application::setDev(true);
    testing::internal::CaptureStdout();
    content::AutoPlayer& bot = content::startAutoplay(2);
    pl::SceneManager::loadScene(content::kGameSceneIndex);
    // The limit is 6000 frames, which at the fixture's 0.02 s a frame gives each of the two levels
    // a minute; a bot that gets stuck ends the loop and fails the check below.
    for (int frame = 0; frame < 60 * 50 * 2 && !bot.finished(); ++frame) runFrames(1);
    // Capturing and development mode are both ended before the first ASSERT, because a failing
    // ASSERT returns at once and would leave them on for later tests.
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
    EXPECT_LT(playsOf("Disco").front().time, playsOf("Guitar").front().time);
    const auto wins = playsOf("LastHit");
    ASSERT_EQ(wins.size(), 2u);
    for (const pl::AudioPlay& p : wins) EXPECT_FLOAT_EQ(p.volume, 0.6f);

    // The development log shows the same requests.
    std::vector<std::string> lines = pl::Log::recent();
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("PlayOnShot GroundHit 0.3"));
    EXPECT_TRUE(has("PlayBG Guitar 0.3"));
    EXPECT_TRUE(has("PlayOnShot LastHit 0.6"));
}

TEST_F(FeedbackWiringTest, WhileTheSettingsPanelIsOpenPressesOnThePlayAreaThrowNoPunch) {
    startGame();
    content::FeedbackConfig feedback;
    ASSERT_EQ(content::loadFeedbackConfig(pl::Application::assetDirectory() / "scenes/feedback.json", feedback), "");
    const content::SettingsScreen screen =
        content::buildSettingsPanel(pl::GameObject::find("Game UI")->transform(), feedback);
    runFrames(1);
    const glm::vec2 playArea{270, 480};

    press(screen.gearButton->getComponent<pl::RectTransform>()->screenRect().center());
    runFor(0.5f);
    ASSERT_TRUE(screen.panel->gameObject().activeSelf());
    // Drops the sounds made so far, so that a thud found below can only come after the press on
    // the play area.
    mixer_.clearPlays();
    press(playArea);
    runFor(0.5f);
    EXPECT_TRUE(playsOf("GroundHit").empty());

    screen.panel->close();
    // The same press at the same point now gives one punch, which shows that the earlier silence
    // was the panel's doing and not a badly chosen point.
    press(playArea);
    runFor(0.5f);
    EXPECT_EQ(playsOf("GroundHit").size(), 1u);
}

TEST_F(FeedbackWiringTest, APlainLevelHasItsAmbientLoopAThrowWhooshesAndAWinCheers) {
    useLevels({{"01-plain.json", R"({"name": "plain",
  "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
  "characters": [{"pose": {"position": [0, 0, 2.5], "rotation": [0, 180, 0]}, "clip": "Idle"}],
  "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})"}});
    startGame();
    const auto ambient = playsOf("BG");
    ASSERT_EQ(ambient.size(), 1u);
    EXPECT_TRUE(ambient.front().loop);
    EXPECT_FLOAT_EQ(ambient.front().volume, LevelData::kAmbientVolume);

    const glm::vec3 chest = level().AnyAlivePlayer()->transform().position() + glm::vec3(0, 1.1f, 0);
    // Keeps only x and y of the projected point, the place on the screen where a finger would
    // touch a spot 1.1 units above the character's origin.
    press(glm::vec2(gm().mainCamera->worldToScreenPoint(chest)));
    runFor(0.3f);
    const auto whooshes = playsOf("Punch"), thuds = playsOf("GroundHit");
    ASSERT_EQ(whooshes.size(), 1u);
    ASSERT_FALSE(thuds.empty());
    EXPECT_FLOAT_EQ(whooshes.front().volume, PunchHandler::kWhooshVolume);
    EXPECT_FLOAT_EQ(thuds.front().volume, 0.3f) << "the throw keeps its thud";
    // Compared without a tolerance: whoosh and thud must be requested at the very same game time.
    EXPECT_EQ(whooshes.front().time, thuds.front().time);

    ASSERT_TRUE(level().ragdollHandler.empty()) << "the punch knocked the only character down";
    runFor(0.5f);
    const auto cheers = playsOf("Croud");
    ASSERT_EQ(cheers.size(), 1u);
    EXPECT_FLOAT_EQ(cheers.front().volume, GameManager::kCheerVolume);
    EXPECT_FALSE(cheers.front().loop);
}

TEST_F(FeedbackWiringTest, EveryControlOfTheSettingsCardHasRoomOfItsOwn) {
    startGame();
    pl::Transform* panel = pl::GameObject::find("Game UI")->transform().find("SettingsPanel");
    ASSERT_TRUE(panel);
    pl::GameObject* root = &panel->gameObject();
    root->setActive(true);
    runFor(1);
    pl::Transform* body = root->transform().find(content::kSettingsBodyName);
    ASSERT_TRUE(body);
    const pl::Rect card = body->gameObject().getComponent<pl::RectTransform>()->screenRect();
    struct Box {
        std::string name;
        pl::Rect rect;
    };
    std::vector<Box> boxes;
    for (const auto& child : body->gameObject().children()) {
        const auto* rt = child->getComponent<pl::RectTransform>();
        pl::Rect r = rt->screenRect();
        // A label needs only its text's width and height.
        if (const auto* text = child->getComponent<pl::Text>()) {
            // Preferred sizes are in the label's own units, so they are scaled by how large its
            // rect appears on screen: a rect 200 wide shown 100 pixels wide gives 0.5, and text 80
            // wide then needs 40 pixels, centred in the rect.
            const glm::vec2 toScreen = r.size / rt->rect().size;
            const glm::vec2 need = glm::vec2(text->preferredWidth(), text->preferredHeight()) * toScreen;
            r = {r.center() - need * 0.5f, need};
        }
        boxes.push_back({child->name(), r});
    }
    // The privacy control must be among the boxes, or the overlap check would pass without having
    // looked at it.
    EXPECT_NE(std::find_if(boxes.begin(), boxes.end(), [](const Box& b) { return b.name == "PrivacyOptions"; }),
              boxes.end());
    for (size_t i = 0; i < boxes.size(); ++i) {
        const pl::Rect& a = boxes[i].rect;
        EXPECT_TRUE(card.contains(a.min) && card.contains(a.max())) << boxes[i].name << " is clipped by the card";
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const pl::Rect& b = boxes[j].rect;
            // Two boxes are apart if one ends before the other begins on either axis; touching
            // edges count as apart.
            const bool apart = a.max().x <= b.min.x || b.max().x <= a.min.x || a.max().y <= b.min.y || b.max().y <= a.min.y;
            EXPECT_TRUE(apart) << boxes[i].name << " overlaps " << boxes[j].name;
        }
    }
}

// The punch's own quiet thud and the crate's full one come 0.03 s apart: both must be heard.
TEST_F(FeedbackWiringTest, APunchedCrateIsHeardAtFullVolumeRightAfterThePunch) {
    useLevels({{"01-crates.json", R"({"name": "crates",
  "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0], "frameCharacters": false},
  "characters": [{"pose": {"position": [2, 0, 4], "rotation": [0, 180, 0]}, "clip": "Idle"}],
  "kit": {"crates": [{"position": [0, 0, 2.5], "count": 3}]},
  "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}]})"}});
    startGame();
    runFrames(3);
    const Boxes& crates = *level().gameObject().getComponentInChildren<Boxes>();
    mixer_.clearPlays();
    press(glm::vec2(gm().mainCamera->worldToScreenPoint(crates.boxParts[1]->transform().position())));
    runFor(0.3f);

    const auto thuds = playsOf("GroundHit");
    ASSERT_EQ(thuds.size(), 2u);
    EXPECT_FLOAT_EQ(thuds[0].volume, 0.3f);
    EXPECT_FLOAT_EQ(thuds[1].volume, 1);
    // The second thud falls within the cooldown of the first, so both are heard only while the
    // louder request is let through.
    EXPECT_LT(thuds[1].time - thuds[0].time, SoundManager::kCooldown);
    EXPECT_EQ(playsOf("CrateBreak").size(), 1u);
}

}  // namespace
