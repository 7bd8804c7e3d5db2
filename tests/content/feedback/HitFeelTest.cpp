/*
 * Checks how a landed punch bends time: game time stands still for a few frames, the level's last
 * blow then runs slow while the camera narrows its view, and speed eases back to normal. The
 * helpers strike a character directly and count the frames without game time. Real time advances
 * by a fixed frame while game time is scaled, so the tests compare the two, and the win sequence
 * must still take its usual game time.
 */
#include "../GameFixture.h"
#include "game/feedback/HitFeel.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Time.h"
#include "platform/render/VirtualCamera.h"

namespace {

constexpr float kFrame = 0.02f;  // the fixture's fixed real frame

class HitFeelTest : public pltest::GameFixture {
protected:
    /// Punches a living character of the level as the arm's arrival does.
    void punch(RagdollHandler& c, bool head = false) {
        // Sets the target on the shared HitAble before punch(), which takes no arguments and so
        // has to work from such fields.
        HitAble& h = *gm().hitAble;
        h.ragdollHandler = &c;
        h.playerrb = c.allPartRb.front();
        h.headShot = head;
        h.punch();
    }
    /// Frames after the blow whose game time stood still.
    int heldFrames() {
        int held = 0;
        // The loop stops on the first frame that moves again, and that frame has already run, so
        // callers can read its deltaTime straight away. The cap of 50 ends a hold that never lets
        // go.
        for (runFrames(1); pl::Time::deltaTime() == 0 && held < 50; runFrames(1)) ++held;
        return held;
    }
};

TEST_F(HitFeelTest, TheLastBlowHoldsSlowsWithAPunchInAndEasesBackWhileTheWinKeepsItsGameTime) {
    AdsManager::RemoteSettings().ShowLevelComplete = true;
    useLevels();
    startGame();
    pl::VirtualCamera& camera = *level().virtualCamera;
    const float fov = camera.fieldOfView;
    const double diedAt = pl::Time::timeExact();
    punch(*level().AnyAlivePlayer());
    const int held = heldFrames();
    EXPECT_GE(held, 2);
    EXPECT_LE(held, 6) << "a few frames, not a pause";
    EXPECT_TRUE(gm().winPanel->activeSelf()) << "the win panel comes at once";
    EXPECT_NEAR(pl::Time::deltaTime(), kFrame * HitFeel::kSlowScale, 1e-5);
    runFor(0.1f);
    EXPECT_LT(camera.fieldOfView, fov * 0.95f) << "the camera leans in";
    // Real time since the hold: the 0.1 s just run plus the slow frame that ended heldFrames().
    float slowReal = 0.1f + kFrame;
    while (pl::Time::deltaTime() < kFrame - 1e-6f && slowReal < 2) {
        runFrames(1);
        slowReal += kFrame;
    }
    EXPECT_NEAR(slowReal, HitFeel::kSlowSeconds + HitFeel::kEaseBackSeconds, 0.1) << "about half a second of real time";
    EXPECT_FLOAT_EQ(camera.fieldOfView, fov);
    EXPECT_EQ(pl::Time::timeScale(), 1);

    // The sequence's steps count game time: the next level comes coinSoundDelay + 1.2 game seconds on.
    while (GameData::LevelNo() == 0 && pl::Time::timeExact() - diedAt < 10) runFrames(1);
    EXPECT_NEAR(pl::Time::timeExact() - diedAt, winSeconds() + kFrame, 2.5 * kFrame);
}

TEST_F(HitFeelTest, EasingBackNeverRestartsAGameThePopupHolds) {
    useLevels();
    startGame();
    punch(*level().AnyAlivePlayer());
    runFrames(1);
    pl::Time::setTimeScale(0);  // the no-internet popup comes up during the hold
    const double frozenAt = pl::Time::timeExact();
    runFor(2);
    EXPECT_FALSE(HitFeel::Instance->slowing());
    // The blow's slowing shows in feelScale and the popup's stop in timeScale; the first is back
    // at 1 while the second keeps the 0 it was given.
    EXPECT_EQ(pl::Time::feelScale(), 1);
    EXPECT_EQ(pl::Time::timeScale(), 0);
    EXPECT_EQ(pl::Time::timeExact(), frozenAt) << "game time stayed stopped";
    EXPECT_EQ(GameData::LevelNo(), 0) << "the win waits behind the popup";
    pl::Time::setTimeScale(1);
    runFor(winSeconds() + 0.1f);
    EXPECT_EQ(GameData::LevelNo(), 1) << "and goes on once it is gone";
}

TEST_F(HitFeelTest, AHarderBlowHoldsLongerAndOnlyTheLastOneSlowsDown) {
    GameData::LevelNo(1);
    GameData::VisibleLevel(1);
    useLevels();
    startGame();
    ASSERT_EQ(level().ragdollHandler.size(), 2u);
    punch(*level().ragdollHandler[0]);
    const int body = heldFrames();
    EXPECT_FALSE(HitFeel::Instance->slowing());
    EXPECT_FLOAT_EQ(pl::Time::deltaTime(), kFrame);
    runFor(1);
    // The character struck before has left the list, so index 0 is now the other one and this is
    // the last blow.
    punch(*level().ragdollHandler[0], true);
    const int head = heldFrames();
    EXPECT_GT(head, body);
    EXPECT_TRUE(HitFeel::Instance->slowing());
}

}  // namespace
