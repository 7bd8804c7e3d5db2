/*
 * Follows the arm through its cycle of stretch, hold and return, and checks that the rest pose
 * survives interruptions. Some tests set the hit point and start the punch directly, others go
 * through the pointer as a player would. Many of the checks depend on timing: the stretch is over
 * after three frames, the arm is still out 0.2 seconds later, and it is back at rest about half a
 * second after the throw. The last tests change the level while the arm is out, when the fist is
 * far from the place that must be recorded as rest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "PunchFixture.h"
#include "game/flow/GameData.h"

namespace {

using pltest::PunchFixture;

class PunchArmTest : public PunchFixture {
protected:
    /// Throws a punch at a point `distance` ahead of the arm's pivot, with no aim before it.
    void punchAt(float distance) {
        // Measured from the pivot and not from the camera, so the expected length follows from the
        // distance alone: 4 ahead gives a z scale of 12.
        arm().hitPosition = arm().arm->position() + glm::vec3(0, 0, distance);
        arm().StartPunch();
    }
    float armLength() { return arm().arm->localScale().z; }
    glm::vec3 handScale() { return arm().hand->localScale(); }
};

TEST_F(PunchArmTest, StretchReachesThreeTimesTheDistanceAndTheFistStopsSwellingWhenItEnds) {
    const glm::vec3 rest = arm().startingScale;
    punchAt(4);
    runFrames(1);
    EXPECT_GT(armLength(), rest.z);
    EXPECT_LT(armLength(), 12);
    runFrames(2);
    EXPECT_NEAR(armLength(), 12, 1e-4f);
    EXPECT_EQ(glm::vec2(arm().arm->localScale()), glm::vec2(rest));  // only Z stretches

    // The swelling is cut off when the stretch ends, so the fist stays somewhere between its rest
    // size and twice that size.
    const glm::vec3 stopped = handScale();
    EXPECT_GT(stopped.x, arm().StartHandScale.x);
    EXPECT_LT(stopped.x, 2 * arm().StartHandScale.x);  // heading for 4 × 0.5 of its rest size
    runFor(0.2f);                                      // the hold
    EXPECT_NEAR(armLength(), 12, 1e-4f);
    EXPECT_EQ(handScale(), stopped);
}

TEST_F(PunchArmTest, ArmReturnsAfterTheHoldAndComesBackToItsRestPose) {
    const glm::vec3 restPosition = arm().DefaultHandPos;
    punchAt(4);
    runFor(0.4f);
    EXPECT_LT(armLength(), 12);  // shrinking
    runFor(0.1f);
    EXPECT_LT(glm::distance(arm().arm->localScale(), arm().startingScale), 1e-6f);
    EXPECT_LT(glm::distance(arm().arm->position(), restPosition), 1e-5f);
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared with 1 instead of comparing components.
    EXPECT_GT(std::abs(glm::dot(arm().arm->localRotation(), pl::eulerDegrees(arm().DefaultHandRot))), 1 - 1e-6f);
    // The fist gets another 0.2 seconds before it is checked against its own rest scale and the
    // tip of the arm.
    runFor(0.2f);
    EXPECT_LT(glm::distance(handScale(), arm().StartHandScale), 1e-6f);
    EXPECT_LT(glm::distance(arm().hand->position(), arm().HandPos->position()), 1e-5f);
    EXPECT_GT(std::abs(glm::dot(arm().hand->rotation(), arm().arm->rotation())), 1 - 1e-6f);
}

TEST_F(PunchArmTest, NewPressDuringTheHoldSnapsToRestAndCocksTheFist) {
    const glm::vec2 centre{540, 960};
    press(centre);
    release(centre);
    runFor(0.1f);
    // Proves that the arm is still out when the next press comes. The aim is at the wall 30 units
    // away, so the stretched length is far above 10, while the rest length is 0.3.
    ASSERT_GT(armLength(), 10);
    press(centre);
    EXPECT_EQ(arm().arm->localScale(), arm().startingScale);
    EXPECT_EQ(handScale(), arm().StartHandScale);
    EXPECT_EQ(arm().PunchAnim->clip().name, "ReadyToPunch");
    runFor(0.6f);  // the killed return never plays
    EXPECT_EQ(arm().arm->localScale(), arm().startingScale);
}

TEST_F(PunchArmTest, RepeatedReturnRequestsInOneFrameMoveLikeOne) {
    punchAt(4);
    runFrames(3);
    arm().ResetScale(true, PunchHandler::kHoldTime);
    // A second request must replace the first or change nothing; if the two added up, the arm
    // would be at another length after the same time.
    arm().ResetScale(true, PunchHandler::kHoldTime);
    runFor(0.4f);
    const float twice = armLength();

    // Snaps the arm to rest without a tween, so the second run starts from the same pose as the
    // first and the lengths can be compared.
    arm().ResetScale(false, 0);
    punchAt(4);
    runFrames(3);
    arm().ResetScale(true, PunchHandler::kHoldTime);
    runFor(0.4f);
    EXPECT_FLOAT_EQ(armLength(), twice);
}

TEST_F(PunchArmTest, ResetRecordsTheRestPoseAndSnapBackAtRestPutsTheArmWhereTheFistWas) {
    arm().arm->lookAt({3, 2, 10});
    arm().Reset();
    EXPECT_EQ(arm().DefaultHandRot, glm::vec3(PunchHandler::kRestPitch, 0, 0));
    // The recorded rest position is the fist's, not the arm's, which is why the snap further down
    // moves the arm there.
    EXPECT_EQ(arm().DefaultHandPos, arm().hand->position());
    // Turned away again so that the snap has a rotation to undo.
    arm().arm->lookAt({3, 2, 10});
    arm().ResetScale(false, 0);
    EXPECT_EQ(arm().arm->localScale(), arm().startingScale);
    EXPECT_EQ(arm().arm->position(), arm().DefaultHandPos);
    EXPECT_GT(std::abs(glm::dot(arm().arm->localRotation(), pl::eulerDegrees(arm().DefaultHandRot))), 1 - 1e-6f);
}

// The level changes while the fist is out: the next level must still punch from the arm's rest.
TEST_F(PunchArmTest, ALevelChangeDuringTheHoldRecordsTheRestPointNotTheStretchedFist) {
    struct Change {
        const char* name;
        std::function<void(GameManager&)> run;
    };
    const Change changes[] = {
        {"restart", [](GameManager& g) { g.ResestAllGame(); }},
        {"next", [](GameManager& g) { g.NextLevel(); }},
        {"previous", [](GameManager& g) { g.PreviousLevel(); }},
    };
    const glm::vec2 centre{540, 960};
    for (const Change& change : changes) {
        // Read anew in each round, because the rest point may have moved slightly in the round
        // before.
        const glm::vec3 rest = arm().DefaultHandPos;
        press(centre);
        release(centre);
        runFor(0.1f);
        ASSERT_GT(armLength(), 10) << change.name;
        change.run(game());
        // The fixture's rest arm is long enough to creep a little at each return; a stretched fist is metres off.
        EXPECT_LT(glm::distance(arm().DefaultHandPos, rest), 0.5f) << change.name;
        press(centre);
        EXPECT_LT(glm::distance(arm().hand->position(), rest), 0.5f) << change.name;
        release(centre);
        // Lets the punch and its return finish, so the next change starts with the arm at rest.
        runFor(1);
    }
}

TEST_F(PunchArmTest, AWinEndingDuringTheHoldRecordsTheRestPointNotTheStretchedFist) {
    const glm::vec3 rest = arm().DefaultHandPos;
    const glm::vec2 centre{540, 960};
    game().LevelComplete(0.3f);
    // The win is due at 0.3 seconds. Throwing at about 0.2 puts its end inside the hold.
    runFor(0.2f);
    press(centre);
    release(centre);
    const int levelNo = GameData::LevelNo();
    while (GameData::LevelNo() == levelNo) {
        // Also bounds the loop: if the arm comes back before the level number changes, the test
        // fails here instead of running on.
        ASSERT_GT(armLength(), 10) << "the win came after the hold";
        runFrames(1);
    }
    EXPECT_LT(glm::distance(arm().DefaultHandPos, rest), 0.5f);
}

}  // namespace
