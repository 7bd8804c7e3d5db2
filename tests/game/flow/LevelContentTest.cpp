/*
 * Checks what levels do with the content of their files: characters, vehicles, queue spots, rings,
 * extra heads and hints. A test writes small JSON levels, installs them with useLevels, starts the
 * game and then calls the level's own methods, often CheckForAllDead, in place of real punches.
 * Timed effects are checked shortly before and after they are due. Tests with several passes call
 * relaunch at the end of each, so that the next can install its own files or settings.
 */
#include <algorithm>
#include <set>

#include "game/punch/IK.h"
#include "game/punch/PunchHandler.h"
#include "monetization/ads/AdsManager.h"
#include "platform/anim/PathMover.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "support/GameFixture.h"

namespace {

// Wraps a test's own keys in a level with a camera and a ground. The fixed part ends in a comma
// and the brace follows the body, so the body must hold at least one key and neither begin nor end
// with a comma.
std::string levelFile(const std::string& body) {
    return R"({"camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0]},
               "decorations": [{"kind": "ground", "pose": {"position": [0, -0.1, 8]}, "scale": [30, 0.2, 40]}], )" +
           body + "}";
}
// Three characters side by side at x = -1.5, 0 and 1.5. The text has no comma at its end, so tests
// can append more keys or put flags in front.
const std::string kThree = R"("characters": [{"pose": {"position": [-1.5, 0, 3]}}, {"pose": {"position": [0, 0, 3]}},
                                               {"pose": {"position": [1.5, 0, 3]}}])";

class LevelContentTest : public pltest::GameFixture {
protected:
    // Copies the pointers, because the level's own list shrinks with each death and its indices
    // shift.
    static std::vector<RagdollHandler*> characters(LevelData& l) {
        std::vector<RagdollHandler*> out;
        for (auto& c : l.ragdollHandler) out.push_back(c.get());
        return out;
    }
};

TEST_F(LevelContentTest, TheDefaultOrderPlaysEveryTemplateThenTemplateZeroThenDrawsFromTheShuffleBag) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 10; ++i)
        files.push_back(
            {"0" + std::to_string(i) + "-l.json", levelFile(R"("characters": [{"pose": {"position": [0, 0, 3]}}])")});
    ASSERT_TRUE(pl::Prefs::open(dataDir()));
    useLevels(files);
    startGame();
    // Ten templates make eleven entries: 0 to 9 in order and then template 0 again, which is why
    // LevelNo 10 builds template 0 below.
    ASSERT_EQ(RemoteLevelOrder::TextIntoNumbers.size(), 11u);
    // The last pass ends with a step to LevelNo 11, so the first draw from the bag has already
    // been made when the loop is over.
    for (int levelNo = 0; levelNo <= 10; ++levelNo) {
        EXPECT_EQ(GameData::VisibleLevel(), levelNo);
        EXPECT_EQ(builtTemplate(), levelNo == 10 ? 0 : levelNo);
        gm().NextLevel();
    }
    // LevelNo 11 onwards: positions of the 11-entry list, each once per cycle, restarts drawing too.
    EXPECT_FALSE(LevelManager::flag);
    // Begins with the draw already made; the ten rebuilds that follow complete one cycle of
    // eleven.
    std::multiset<int> positions{GameData::VisibleLevel()};
    for (int i = 1; i < 11; ++i) {
        // Odd steps restart and even steps move on, five of each, so a restart that kept its
        // position would show up as a duplicate.
        if (i % 2)
            gm().ResestAllGame();
        else
            gm().NextLevel();
        positions.insert(GameData::VisibleLevel());
    }
    // A repeated position would stand twice here and leave another one missing.
    EXPECT_EQ(positions, (std::multiset<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_TRUE(LevelManager::rand.Rand.empty());
    EXPECT_EQ(gm().levelManager->allLevelsParent->childCount(), 1);

    relaunch();  // a new launch starts a new cycle of the bag
    ASSERT_TRUE(pl::Prefs::open(dataDir()));
    useLevels(files);
    startGame();
    // The saved progress is beyond the list, so building the first level takes one of the eleven
    // positions and leaves ten.
    EXPECT_EQ(LevelManager::rand.Rand.size(), 10u);
}

TEST_F(LevelContentTest, ALevelOfThreeCompletesOnTheThirdDeathOnly) {
    useLevels(
        {{"01-three.json", levelFile(kThree + R"(, "onAllPlayerKill": [{"action": "log", "text": "all down"}])")}});
    startGame();
    auto cs = characters(level());
    // The deaths come out of order, the middle one first, so the list must drop the given
    // character and not simply its front.
    EXPECT_FALSE(level().CheckForAllDead(cs[1]));
    EXPECT_FALSE(level().CheckForAllDead(cs[0]));
    EXPECT_FALSE(level().CheckForAllDead(cs[0])) << "a character no longer listed changes nothing";
    EXPECT_EQ(level().AnyAlivePlayer(), cs[2]);
    EXPECT_TRUE(level().CheckForAllDead(cs[2]));
    EXPECT_EQ(level().AnyAlivePlayer(), nullptr);
    EXPECT_TRUE(level().CheckForAllDead(cs[2])) << "an empty list reports complete again";
    EXPECT_EQ(level().counter, 2);
    // Complete was reported twice, but the level's actions ran a single time.
    EXPECT_EQ(logCount("all down"), 1);
}

TEST_F(LevelContentTest, AKnockDownReleasesTheBodyToPhysicsAndStopsTheAnimator) {
    useLevels({{"01-three.json", levelFile(kThree)}});
    startGame();
    RagdollHandler& c = *level().ragdollHandler[0];
    ASSERT_FALSE(c.allPartRb.empty());
    EXPECT_TRUE(c.allPartRb[0]->isKinematic());
    EXPECT_TRUE(c.animator->enabled());
    // The height before the fall, to compare with after 1.5 s of physics. A drop of more than 0.3
    // tells a falling body from one that merely sways.
    const float pelvis = c.allPartRb[0]->transform().position().y;
    c.AfterUpButton();
    runFor(1.5f);
    EXPECT_TRUE(c.damaged);
    EXPECT_FALSE(c.animator->enabled());
    // One part left kinematic would hold the body up, so the whole list is checked.
    EXPECT_TRUE(std::none_of(c.allPartRb.begin(), c.allPartRb.end(), [](auto& rb) { return rb->isKinematic(); }));
    EXPECT_LT(c.allPartRb[0]->transform().position().y, pelvis - 0.3f) << "the body fell";
}

TEST_F(LevelContentTest, TheVehiclesStartWhenTheLastCharacterDies) {
    useLevels({{"01-train.json",
                levelFile(R"("level": {"isTrain": true}, "characters": [{}, {"pose": {"position": [1, 0, 0]}}],
        "vehicles": [{"path": [[10, 0.5, 6]]}, {"pose": {"position": [0, 0.5, 8]}, "path": [[10, 0.5, 8]]}])")}});
    startGame();
    auto cs = characters(level());
    level().CheckForAllDead(cs[0]);
    // One of the two characters is still alive, so the vehicles must wait.
    for (auto& car : level().Cars) EXPECT_FALSE(car->enabled());
    level().CheckForAllDead(cs[1]);
    for (auto& car : level().Cars) EXPECT_TRUE(car->enabled());
    // The second vehicle starts at x = 0 and its path leads to x = 10, so progress shows on the x
    // axis. More than 1 unit in half a second proves that it drives and was not merely enabled.
    const glm::vec3 start = level().Cars[1]->transform().position();
    runFor(0.5f);
    EXPECT_GT(level().Cars[1]->transform().position().x, start.x + 1);
}

TEST_F(LevelContentTest, AQueueLevelMovesTheNextCharacterOntoTheNextSpot) {
    useLevels({{"01-queue.json", levelFile(kThree + R"(, "level": {"hitNextPlayer": true},
        "queueSpots": [[0, 0, 2], [0.5, 0, 2.2], [1, 0, 2.4]])")}});
    startGame();
    auto cs = characters(level());
    // The file puts this character at (-1.5, 0, 3), so standing at (0, 0, 2) shows that the queue
    // moved it when the level was built.
    EXPECT_EQ(cs[0]->transform().position(), glm::vec3(0, 0, 2)) << "the first stands on spot A";
    EXPECT_EQ(logCount("PlayerPositioning"), 1);
    EXPECT_FALSE(level().CheckForAllDead(cs[0]));
    // The argument is the length of the move in seconds. Halfway, at 0.25 s, the character must
    // still be on its way, and at 0.55 s it must have arrived; a jump would fail the first check.
    level().PlayerPostion(0.5f);
    runFor(0.25f);
    // The dead character has left the list, so the one at index 1 of the copy is now the next in
    // the queue.
    EXPECT_GT(glm::distance(cs[1]->transform().position(), glm::vec3(0.5f, 0, 2.2f)), 0.05f);
    runFor(0.3f);
    EXPECT_LT(glm::distance(cs[1]->transform().position(), glm::vec3(0.5f, 0, 2.2f)), 1e-3f) << "on spot B";
}

TEST_F(LevelContentTest, RingsAreFreedAndPushedUnlessTheyAreGlass) {
    for (bool glass : {false, true}) {
        const std::string flags = glass ? R"("level": {"glass": true}, )" : "";
        useLevels(
            {{glass ? "02-glass.json" : "01-rings.json",
              levelFile(
                  flags +
                  R"("characters": [{}], "rings": [{"pose": {"position": [0, 1, 4]}}, {"pose": {"position": [1, 1, 4]}}])")}});
        startGame();
        // Pushes along +z. Glass rings are released like the others but get no speed from the
        // push, so the speed is what tells the two kinds apart.
        level().HitOlympicRings({0, 0, 1});
        runFrames(2);
        for (auto& ring : level().OlympicRings) {
            EXPECT_FALSE(ring->isKinematic());
            EXPECT_EQ(ring->velocity().z > 1, !glass) << glass;
        }
        relaunch();
    }
}

TEST_F(LevelContentTest, TheExtraHeadsOfTheChosenLookFallWithTheFirstCharactersTint) {
    for (bool apple : {false, true}) {
        useLevels({{"01-heads.json",
                    levelFile(R"("characters": [{"deathTint": [0.1, 0.2, 0.3]}, {"pose": {"position": [1, 0, 3]}}],
            "extraHeads": [{"position": [-2, 0.3, 3]}, {"position": [2, 0.3, 3]}])")}});
        // Set before the start, because the look is chosen while the level is built.
        AdsManager::RemoteSettings().ShowAppleCharacter = apple;
        startGame();
        // The first entry holds the apple heads and the second the ordinary ones; exactly one of
        // them may be active.
        EXPECT_EQ(level().otherTwoHeads[0]->activeSelf(), apple);
        EXPECT_EQ(level().otherTwoHeads[1]->activeSelf(), !apple);
        // The second character dies, yet the tint expected below belongs to the first, so the
        // colour cannot come from whoever was hit. The first is still alive, so one death is
        // enough to drop the heads.
        level().CheckForAllDead(level().ragdollHandler[1].get());
        const auto& bodies = apple ? level().otherAppleHeadRb : level().OtherHeads;
        const auto& skins = apple ? level().otherAppleHeadSkins : level().otherheadsSkinnded;
        for (auto& rb : bodies) EXPECT_FALSE(rb->isKinematic());
        // The file gives three colour parts; the fourth, alpha, is expected to be 1.
        for (auto& r : skins) EXPECT_EQ(r->material().color, glm::vec4(0.1f, 0.2f, 0.3f, 1));
        // The heads of the look that was not chosen must stay fixed.
        for (auto& rb : apple ? level().OtherHeads : level().otherAppleHeadRb) EXPECT_TRUE(rb->isKinematic());
        relaunch();
    }
}

TEST_F(LevelContentTest, DeadCharactersAreRemovedAfterTheirLevelsDelay) {
    struct Case {
        const char* flag;
        float seconds;
    } cases[] = {{"isGraveOn", 0.5f}, {"AnimPlayersDel", 1.0f}};
    for (const Case& c : cases) {
        useLevels({{"01-remove.json", levelFile(std::string(R"("level": {")") + c.flag + R"(": true}, )" + kThree)}});
        startGame();
        // A checked reference, which turns null when the character is destroyed, so it can be
        // tested after the removal.
        pl::Ref<RagdollHandler> dead = level().ragdollHandler[0];
        level().CheckForAllDead(dead.get());
        // Looks 0.1 s before the delay is up and again 0.1 s after it, for instance at 0.4 s and
        // 0.6 s for isGraveOn.
        runFor(c.seconds - 0.1f);
        EXPECT_TRUE(dead) << c.flag;
        runFor(0.2f);
        EXPECT_FALSE(dead) << c.flag;
        relaunch();
    }
}

TEST_F(LevelContentTest, APunchedCharacterIsWatchedForOneSecondUnlessTheLevelKeepsItsExpressions) {
    for (bool keep : {false, true}) {
        useLevels({{"01-look.json",
                    levelFile(std::string(keep ? R"("level": {"expressionNotToChange": true}, )" : "") + kThree)}});
        startGame();
        // Gives the characters time to turn to the arm, the target they must return to later.
        runFor(1);
        auto cs = characters(level());
        const pl::Transform* arm = gm().punchHandler->arm.get();
        for (auto* c : cs) ASSERT_EQ(c->ik->target.get(), arm) << "they watch the arm";
        // The routine runs on the aiming component, as the restart further down needs: a routine
        // owned by the level would go with it.
        gm().hitAble->startRoutine(level().IKTrunOn(cs[1]));
        // No frame has run since the start, so the routine must switch the targets at once, before
        // its first wait.
        for (auto* c : cs) EXPECT_EQ(c->ik->target.get(), keep ? arm : cs[1]->posToLookAt.get()) << keep;
        runFor(0.9f);
        EXPECT_EQ(cs[0]->ik->target.get(), keep ? arm : cs[1]->posToLookAt.get()) << keep;
        runFor(0.2f);
        for (auto* c : cs) EXPECT_EQ(c->ik->target.get(), arm) << "back to the arm after 1 s, " << keep;

        gm().hitAble->startRoutine(level().IKTrunOn(cs[0]));
        gm().ResestAllGame();  // the level goes while the watch runs on the aiming component
        // Runs past the one second of the watch, so the routine wakes up after its level has been
        // destroyed and has to cope with that.
        runFor(1.5f);
        relaunch();
    }
}

TEST_F(LevelContentTest, TheLevelTutorialHintHidesAtTheFirstPressAndTheCameraFarPlaneIs120) {
    useLevels(
        {{"01-hint.json", levelFile(R"("characters": [{}], "props": [{"id": "hint", "pose": {"position": [0, 2, 3]}}],
        "levelTutorial": "hint")")}});
    startGame();
    EXPECT_EQ(level().virtualCamera->farClipPlane, 120);
    // The hint is found by its id: "levelTutorial" names the prop of the same id in "props".
    ASSERT_TRUE(level().LevelTutorial);
    EXPECT_TRUE(level().LevelTutorial->activeSelf());
    // The press is held for three frames and released for two, so the game sees both changes; the
    // hint must stay hidden after the release.
    pl::Input::simulatePointer(true, {270, 480});
    runFrames(3);
    pl::Input::simulatePointer(false, {270, 480});
    runFrames(2);
    EXPECT_FALSE(level().LevelTutorial->activeSelf());
}

}  // namespace
