/*
 * Plays a small level, throws a punch or sets the IK fields by hand, and reads back where each
 * character looks, how strongly, and where a hand ends up. Every test calls play, then
 * rememberCharacters, before it takes a character by index, and time moves only through runFor and
 * runFrames.
 */
#include <gtest/gtest.h>

#include "game/punch/IK.h"
#include "support/CharacterFixture.h"

namespace {

using pltest::CharacterFixture;

class IKTest : public CharacterFixture {
protected:
    pl::Transform* arm() { return gm().punchHandler->arm.get(); }
};

TEST_F(IKTest, ThePunchedCharacterIsWatchedForASecondThenTheLookReturnsToTheArmOrFadesOut) {
    // Character 2 alone carries stopik, so one punch shows both endings side by side.
    play(at(-1.5f, 2.5f) + "," + at(0, 3) + "," + at(1.5f, 2.5f),
         R"("kit": {"roles": [{"index": 2, "stopik": true}]},)");
    rememberCharacters();
    IK& follows = *character(1).ik;
    IK& stops = *character(2).ik;
    runFor(1);
    EXPECT_EQ(follows.target.get(), arm());
    EXPECT_FALSE(stops.target);

    punch(chest(character(0)));
    const pl::Transform* watched = character(0).posToLookAt.get();
    EXPECT_EQ(follows.target.get(), watched);
    EXPECT_EQ(stops.target.get(), watched);
    runFor(0.8f);
    EXPECT_EQ(follows.target.get(), watched);
    runFor(0.3f);  // a second after the punch
    EXPECT_EQ(follows.target.get(), arm());
    // At 1.1 s only about 0.1 s of either fade has run, so the rising weight is below half and the
    // falling one above it.
    EXPECT_LT(follows.weightValue, 0.5f);  // fading in again from 0
    EXPECT_EQ(stops.target.get(), watched);
    EXPECT_GT(stops.weightValue, 0.5f);  // fading out from 1
    runFor(0.8f);
    EXPECT_FLOAT_EQ(stops.weightValue, 0);
    EXPECT_FLOAT_EQ(follows.weightValue, 1);
}

TEST_F(IKTest, ResetTargetWaitsOneFrameWhateverItsValue) {
    play(at(-1, 2.5f) + "," + at(1, 2.5f));
    rememberCharacters();
    // If the value were a delay in seconds, 5 would leave the target empty after the single frame
    // below.
    for (float value : {0.f, 0.4f, 5.f}) {
        SCOPED_TRACE(value);
        IK& ik = *character(0).ik;
        ik.target = nullptr;
        ik.startRoutine(ik.ResetTarget(value));
        EXPECT_FALSE(ik.target);
        EXPECT_FLOAT_EQ(ik.weightValue, 0);
        runFrames(1);
        EXPECT_EQ(ik.target.get(), arm());
    }
}

TEST_F(IKTest, HandsReachTheirTargetsOnlyWhenDriven) {
    play(at(0, 2.5f));
    rememberCharacters();
    IK& ik = *character(0).ik;
    pl::GameObject& goal = pl::GameObject::create("Goal", &character(0).transform());
    goal.transform().setLocalPosition({-0.6f, 1.6f, 0.4f});
    ik.rightHandTarget = &goal.transform();
    ik.rightHandWeight = 1;
    // These frames give the baseline: weight and target are set, and the flag is the one thing
    // changed afterwards.
    runFrames(3);
    pl::Transform* right = &character(0).allPartRb[9]->transform();  // bodies in bone order, the neck has none
    ASSERT_EQ(right->gameObject().name(), "HandR");
    const float undriven = glm::distance(right->position(), goal.transform().position());
    ik.isRightHandIK = true;
    runFrames(3);
    EXPECT_LT(glm::distance(right->position(), goal.transform().position()), undriven - 0.1f);
}

}  // namespace
