/*
 * Checks the level loop that GameManager drives: building a level, winning it, restarting it and
 * stepping between levels. Progress in GameData and the remote settings are shared state that is
 * read when a level is built, so tests set them before startGame or ResestAllGame. Deaths set off
 * a timed win sequence, which stores the progress and builds the next level at its end. What
 * happened is read from the scene, the log and the custom analytics events.
 */
#include "game/flow/FlowEvents.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"
#include "support/GameFixture.h"

namespace {

class GameManagerTest : public pltest::GameFixture {};

TEST_F(GameManagerTest, FreshInstallShowsLevelOneWithTheFirstTemplateAndReportsItsStart) {
    startGame();
    // LevelNo counts from 0 and the label from 1.
    EXPECT_EQ(gm().levelNumberText->text(), "Level 1");
    EXPECT_EQ(builtTemplate(), 0);
    EXPECT_TRUE(gm().isGameStarted);
    EXPECT_FALSE(gm().winPanel->activeSelf());
    EXPECT_FALSE(gm().crossAir->gameObject().activeSelf());
    // The events are compared by position, so their order is part of the check: the level order,
    // the start of the level, then the ad timer.
    const auto events = pltest::customEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0], R"(Extras {"Level_Order":"Default"})");
    EXPECT_EQ(events[1], R"(GameData {"LVL_0":"Start"})");
    EXPECT_EQ(events[2], R"(Extras {"AdTimer_Value":"Default"})");
}

TEST_F(GameManagerTest, AWinWaitsTheSequenceThenStoresProgressAndBuildsTheNextLevel) {
    startGame();
    killAll();
    // Two frames let the win sequence begin. canComplate is already false then, while the stored
    // progress has not moved yet.
    runFrames(2);
    EXPECT_FALSE(gm().canComplate);
    EXPECT_EQ(GameData::LevelNo(), 0);
    // Stops 0.1 s before the end of the wait; the next 0.2 s carry the game 0.1 s past it, so the
    // change is pinned to that window.
    runFor(winSeconds() - 0.1f);
    EXPECT_EQ(GameData::LevelNo(), 0) << "the win sequence is still waiting";
    runFor(0.2f);
    EXPECT_EQ(GameData::LevelNo(), 1);
    EXPECT_EQ(GameData::VisibleLevel(), 1);
    EXPECT_EQ(GameData::PreviousLevel(), 0);
    EXPECT_EQ(builtTemplate(), 1);
    EXPECT_EQ(gm().levelNumberText->text(), "Level 2");
    EXPECT_TRUE(gm().canComplate);
    EXPECT_EQ(logCount("Win"), 1);
    EXPECT_EQ(logCount("DestroyPrevious"), 1);
    const auto events = pltest::customEvents();
    // The finished level is reported under its old number before the next one starts: 0 completes,
    // then 1 starts.
    EXPECT_EQ(events[events.size() - 2], R"(GameData {"LVL_0":"Complete"})");
    EXPECT_EQ(events.back(), R"(GameData {"LVL_1":"Start"})");
}

TEST_F(GameManagerTest, TwoDeathsInQuickSuccessionStartOneWinSequence) {
    GameData::LevelNo(1);
    GameData::VisibleLevel(1);
    startGame();
    ASSERT_EQ(level().ragdollHandler.size(), 2u);
    // Taken before the first death: the dead leave the list, so the same index would mean someone
    // else, or nobody, afterwards.
    RagdollHandler& second = *level().ragdollHandler[1];
    kill(*level().ragdollHandler[0]);
    kill(second);
    gm().LevelComplete(1);  // a repeated completion of the same level
    runFrames(1);
    kill(second);  // reported again: the list is empty, so it says complete once more
    // Long enough for a second win sequence to finish as well. If one had started, LevelNo would
    // have gone on to 3 instead of stopping at 2.
    runFor(winSeconds() * 3);
    EXPECT_EQ(GameData::LevelNo(), 2);
    EXPECT_EQ(logCount("Win"), 1);
}

TEST_F(GameManagerTest, ARestartDuringTheWinSequenceRebuildsTheLevelButTheWinStillAdvances) {
    startGame();
    killAll();
    runFrames(2);
    // The restart makes the level playable again but does not cancel the running win sequence,
    // which still moves LevelNo from 0 to 1 when its time is up.
    gm().ResestAllGame();
    EXPECT_TRUE(gm().canComplate);
    EXPECT_EQ(level().ragdollHandler.size(), 1u) << "the same level again, everyone alive";
    runFor(winSeconds() + 0.1f);
    EXPECT_EQ(GameData::LevelNo(), 1);
    EXPECT_EQ(builtTemplate(), 1);
    // Both the restart and the win build a level, and each must take the former one away, or two
    // would hang under the parent.
    EXPECT_EQ(gm().levelManager->allLevelsParent->childCount(), 1);
}

TEST_F(GameManagerTest, TheTutorialHandShowsBelowLevelThreeOnlyAndHidesWhenNobodyIsLeft) {
    for (int levelNo : {0, 1, 2, 3, 4}) {
        GameData::LevelNo(levelNo);
        GameData::VisibleLevel(levelNo);
        // The game is started once; the later numbers reuse it through a restart, which reads the
        // progress set just above.
        if (levelNo == 0)
            startGame();
        else
            gm().ResestAllGame();
        runFrames(1);
        EXPECT_EQ(gm().tutorial->activeSelf(), levelNo < 3) << levelNo;
    }
    // Back to a level where the hand shows, so that its absence afterwards is due to the deaths
    // and not to the level number.
    GameData::LevelNo(0);
    GameData::VisibleLevel(0);
    gm().ResestAllGame();
    killAll();
    EXPECT_FALSE(gm().tutorial->activeSelf());
}

TEST_F(GameManagerTest, TheTutorialHandGlidesAfterTheFirstLivingCharacter) {
    startGame();
    // The hand glides and does not jump, so it gets time to arrive before its place is compared.
    runFor(1.5f);
    RagdollHandler& first = *level().AnyAlivePlayer();
    // The character stands in the world and the hand on the screen, so the position plus offset is
    // projected first. The margin is 2 screen units on each axis.
    const glm::vec3 target = gm().mainCamera->worldToScreenPoint(first.transform().position() + gm().tutorialOffset);
    const glm::vec3 hand = gm().tutorial->transform().position();
    EXPECT_NEAR(hand.x, target.x, 2);
    EXPECT_NEAR(hand.y, target.y, 2);
}

TEST_F(GameManagerTest, TheTutorialHandStartsNoTweensWhileGameTimeStandsStill) {
    startGame();
    runFor(1.0f);
    pl::Time::setTimeScale(0);
    runFrames(10);
    // Tweens cannot finish while game time stands still, so one started per frame would pile up.
    // The count is taken after ten frozen frames and must be the same 500 frames later.
    const size_t frozen = pl::Engine::current().tweens().activeCount();
    runFrames(500);
    EXPECT_EQ(pl::Engine::current().tweens().activeCount(), frozen);
    pl::Time::setTimeScale(1);
    runFor(1.5f);
    RagdollHandler& first = *level().AnyAlivePlayer();
    const glm::vec3 target = gm().mainCamera->worldToScreenPoint(first.transform().position() + gm().tutorialOffset);
    EXPECT_NEAR(gm().tutorial->transform().position().x, target.x, 2) << "the hand glides again with game time";
}

TEST_F(GameManagerTest, RestartRebuildsTheSameLevelAndCountsWithoutProgress) {
    GameData::LevelNo(2);
    GameData::VisibleLevel(2);
    startGame();
    kill(*level().ragdollHandler[0]);
    // The reference turns null once the level is destroyed, which is how the test sees that the
    // old one is gone and not reused.
    pl::Ref<LevelData> before = &level();
    gm().ResestAllGame();
    EXPECT_FALSE(before) << "the old level is gone";
    // One of the three was killed before the restart, so a level that kept its state would show
    // two.
    EXPECT_EQ(level().ragdollHandler.size(), 3u) << "a fresh copy with its full list";
    EXPECT_EQ(gm().count, 1);
    EXPECT_EQ(GameData::LevelNo(), 2);
    EXPECT_EQ(GameData::VisibleLevel(), 2);
    EXPECT_EQ(gm().levelManager->allLevelsParent->childCount(), 1);
    EXPECT_EQ(logCount("RestartWorking"), 1);
    EXPECT_EQ(pltest::customEvents().back(), R"(GameData {"LVL_2":"Start"})");
}

TEST_F(GameManagerTest, NextAndPreviousStepTheProgressAndPreviousStopsAtTheFirstLevel) {
    startGame();
    struct Step {
        // The button handlers are held as member pointers, so one loop can walk the whole path 0,
        // 1, 2, 1, 0, 0. The last press tests the stop at the first level.
        void (GameManager::*press)();
        int levelNo, visible;
    } steps[] = {
        {&GameManager::NextLevel, 1, 1},     {&GameManager::NextLevel, 2, 2},     {&GameManager::PreviousLevel, 1, 1},
        {&GameManager::PreviousLevel, 0, 0}, {&GameManager::PreviousLevel, 0, 0},
    };
    for (const Step& s : steps) {
        (gm().*s.press)();
        EXPECT_EQ(GameData::LevelNo(), s.levelNo);
        EXPECT_EQ(GameData::VisibleLevel(), s.visible);
        EXPECT_EQ(builtTemplate(), s.visible);
        EXPECT_EQ(gm().levelNumberText->text(), "Level " + std::to_string(s.levelNo + 1));
        EXPECT_EQ(gm().levelManager->allLevelsParent->childCount(), 1) << "exactly one level is built";
    }
    const auto events = pltest::customEvents();
    // Stepping by button must not look like a win in the analytics.
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& e) { return e.find("Complete") != std::string::npos; }),
              0);
}

TEST_F(GameManagerTest, ThePunchingObjectShownIsTheRemoteHeelIndex) {
    // An index that matches no entry must leave all the objects hidden, since the check compares
    // each position with heel.
    for (int heel : {1, 0, 7}) {
        AdsManager::RemoteSettings().HeelIndex1 = heel;
        if (heel == 1)
            startGame();
        else
            gm().ResestAllGame();
        for (size_t i = 0; i < gm().PunchingObjects.size(); ++i)
            EXPECT_EQ(gm().PunchingObjects[i]->activeSelf(), static_cast<int>(i) == heel) << heel << " " << i;
    }
}

TEST_F(GameManagerTest, TheWinPanelAndConfettiShowOnlyWhenRemoteSettingsAskButTheWaitIsTheSame) {
    // Both passes run in one game: the second plays the level that the first win led to, so the
    // level number is read anew each time.
    for (bool show : {false, true}) {
        AdsManager::RemoteSettings().ShowLevelComplete = show;
        if (!show) startGame();
        const int levelNo = GameData::LevelNo();
        killAll();
        runFrames(2);
        EXPECT_EQ(gm().winPanel->activeSelf(), show);
        EXPECT_EQ(gm().cofiti->gameObject().activeSelf(), show);
        runFor(winSeconds() + 0.1f);
        EXPECT_EQ(GameData::LevelNo(), levelNo + 1) << show;
        // The panel must be gone when the next level is up, also in the pass that showed it.
        EXPECT_FALSE(gm().winPanel->activeSelf());
    }
}

}  // namespace
