/*
 * Compares a rig that receives look and hand goals with a twin that plays the same clip without
 * any, so the difference between them is the work of the solve. Goals flow from a component into
 * the animator during the IK pass, and the solve adjusts the clip's pose in that same frame. The
 * twin stands 3 units along x, so positions read from it are shifted back before use, while
 * rotations compare directly. The last test skips the frame loop and calls the solver on jobs
 * built by hand, in a batch and one by one.
 */
#include <string>

#include "AnimFixture.h"
#include "platform/anim/HumanoidIK.h"

namespace {

using namespace pl;
using pltest::angleBetween;

// Feeds the goals it holds to its animator each pass, as the game's look and hand components do.
struct Goals final : Component {
    // Weights run from 0, which keeps the clip's pose, to 1, which follows the goal fully. With
    // the defaults of 0 the component changes nothing.
    float look = 0;
    glm::vec3 lookAt{0};
    float handPosition = 0, handRotation = 0;
    IKGoal hand = IKGoal::RightHand;
    glm::vec3 handAt{0};
    // The identity rotation; glm's constructor takes w first.
    glm::quat handTurn{1, 0, 0, 0};
    // Sends the full set of goals each pass because the animator forgets them afterwards, as
    // GoalsLastOnePass checks. A test therefore changes a field and runs one frame.
    void OnAnimatorIK(int) override {
        auto* a = getComponent<Animator>();
        a->setLookAtWeight(look);
        a->setLookAtPosition(lookAt);
        a->setIKPositionWeight(hand, handPosition);
        a->setIKRotationWeight(hand, handRotation);
        a->setIKPosition(hand, handAt);
        a->setIKRotation(hand, handTurn);
    }
};

class HumanoidIKTest : public pltest::AnimFixture {
protected:
    // A rig with goals and an identical one without, both playing clip, standing 3 units apart.
    void SetUp() override {
        AnimFixture::SetUp();
        rig = buildHumanoidSkeleton(nullptr, content::figureDef());
        plain = buildHumanoidSkeleton(nullptr, content::figureDef());
        plain.root->transform().setPosition({3, 0, 0});
        goals = &rig.root->addComponent<Goals>();
    }
    // Triggers both rigs together so that their clips stay at the same moment; a trigger on one
    // alone would make later comparisons meaningless. The default 20 frames leave time for the
    // cross-fade.
    void play(const char* clip, int frames = 20) {
        rig.animator->setTrigger(clip);
        plain.animator->setTrigger(clip);
        runFrames(frames);
    }
    glm::vec3 at(HumanBone b) const { return rig.bone(b).position(); }

    HumanoidSkeleton rig, plain;
    // Points at the component on rig's root, which the engine owns, so it is usable while that
    // object lives.
    Goals* goals = nullptr;
};

TEST_F(HumanoidIKTest, LookWeightZeroKeepsTheClipsHeadAndOneFacesTheTarget) {
    // The target is set while the weight is still 0, so the check below shows that a target alone
    // moves nothing.
    goals->lookAt = {-2, 2.5f, 3};
    play("Talking");
    for (HumanBone b : {HumanBone::Chest, HumanBone::Neck, HumanBone::Head})
        EXPECT_LT(angleBetween(rig.bone(b).rotation(), plain.bone(b).rotation()), 1e-3f);

    const glm::vec3 targets[] = {{-2, 2.5f, 3}, {2, 1.7f, 1}, {0, 0.3f, 1.5f}, {0.5f, 4, 0.5f}, {-3, 1.8f, 0.5f}};
    for (const glm::vec3& target : targets) {
        SCOPED_TRACE(testing::Message() << target.x << "," << target.y << "," << target.z);
        goals->look = 1;
        goals->lookAt = target;
        runFrames(1);
        const Transform& head = rig.bone(HumanBone::Head);
        // Measured from the head's position after the solve, since turning the chest and neck also
        // moves the head.
        EXPECT_LT(angleBetween(head.forward(), target - head.position()), 5.f);
        EXPECT_GT(angleBetween(rig.bone(HumanBone::Neck).rotation(), plain.bone(HumanBone::Neck).rotation()), 0.5f)
            << "the neck shares the turn";
    }
}

TEST_F(HumanoidIKTest, LookWeightBlendsAndTheTurnIsLimited) {
    play("Idle");
    const glm::vec3 target{2, 1.8f, 1};
    // Returns how far the solve turned the head, in degrees. Both heads are read after the same
    // frame, so the clip's own motion cancels out.
    const auto turnAt = [&](float weight, const glm::vec3& where) {
        goals->look = weight;
        goals->lookAt = where;
        runFrames(1);
        return angleBetween(rig.bone(HumanBone::Head).forward(), plain.bone(HumanBone::Head).forward());
    };
    const float full = turnAt(1, target), half = turnAt(0.5f, target);
    // Half the weight should give about half the turn: a full turn of 50 degrees allows 17.5 to
    // 32.5.
    EXPECT_NEAR(half, full / 2, full * 0.15f);
    // Right behind: the head turns as far as a neck can, not round to the back.
    const float behind = turnAt(1, {0, 1.8f, -5});
    // The 2 degrees are slack around the limit, and the lower bound below shows that the head
    // still turns instead of giving up.
    EXPECT_LE(behind, kMaxLookDegrees + 2);
    EXPECT_GT(behind, 60.f);
    const glm::quat q = rig.bone(HumanBone::Head).rotation();
    // A target straight behind leaves the turning axis poorly defined, which is where a division
    // by almost zero would show as NaN.
    EXPECT_FALSE(std::isnan(q.w));
    // A target inside the head changes nothing and breaks nothing.
    const float inside = turnAt(1, plain.bone(HumanBone::Head).position() - glm::vec3(3, 0, 0));
    // With the target at the head itself the direction has almost no length, and normalising it
    // carelessly would give an arbitrary turn.
    EXPECT_LT(inside, 1.f);
}

TEST_F(HumanoidIKTest, ReachableHandGoalsAreReachedWithinACentimetre) {
    play("Idle");
    struct Case {
        IKGoal hand;
        HumanBone shoulder, palm;
        // Lengths run from about 0.32 to 0.53; the last hangs almost straight down and is the
        // longest, so it asks for the least bent arm.
        glm::vec3 offset;  // from the shoulder
    } cases[] = {
        {IKGoal::RightHand, HumanBone::UpperArmR, HumanBone::HandR, {0.1f, -0.1f, 0.35f}},
        {IKGoal::RightHand, HumanBone::UpperArmR, HumanBone::HandR, {0.2f, 0.3f, 0.1f}},
        {IKGoal::RightHand, HumanBone::UpperArmR, HumanBone::HandR, {-0.2f, 0, 0.25f}},
        {IKGoal::LeftHand, HumanBone::UpperArmL, HumanBone::HandL, {-0.05f, 0.1f, 0.45f}},
        {IKGoal::LeftHand, HumanBone::UpperArmL, HumanBone::HandL, {0, -0.53f, 0.02f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << "," << c.offset.y << "," << c.offset.z);
        goals->hand = c.hand;
        goals->handPosition = 1;
        // Taken from the twin's shoulder, which no earlier solve has touched, then moved back to
        // where the rig stands.
        goals->handAt = plain.bone(c.shoulder).position() + c.offset - glm::vec3(3, 0, 0);
        runFrames(1);
        EXPECT_LT(glm::distance(at(c.palm), goals->handAt), 0.01f);
        // The arm keeps its lengths: it bends, it does not stretch.
        EXPECT_NEAR(glm::distance(at(c.shoulder), at(static_cast<HumanBone>(index(c.shoulder) + 1))), 0.28f, 1e-3f);
    }
}

TEST_F(HumanoidIKTest, UnreachableGoalStretchesTheArmStraightTowardIt) {
    play("Boxing");
    goals->handPosition = 1;
    for (const glm::vec3& goal : {glm::vec3(2, 3, 4), glm::vec3(-1, 0.5f, 6), glm::vec3(1.5f, -2, 0)}) {
        goals->handAt = goal;
        runFrames(1);
        const glm::vec3 s = at(HumanBone::UpperArmR), e = at(HumanBone::LowerArmR), h = at(HumanBone::HandR);
        // Both halves of the arm must point from the shoulder to the goal. Checking the hand alone
        // would miss a bent elbow.
        EXPECT_LT(angleBetween(e - s, goal - s), 1.f);
        EXPECT_LT(angleBetween(h - e, goal - s), 1.f);
    }
}

TEST_F(HumanoidIKTest, HandWeightsBlendPositionAndRotation) {
    play("Idle");
    const glm::vec3 clipHand = plain.bone(HumanBone::HandR).position() - glm::vec3(3, 0, 0);
    goals->handAt = at(HumanBone::UpperArmR) + glm::vec3(0, 0, 0.4f);
    goals->handPosition = 0.5f;
    goals->handRotation = 1;
    goals->handTurn = eulerDegrees({0, 90, 45});
    runFrames(1);
    // Read again after the frame because the clip has moved on; the solve blends from this
    // position, not from clipHand.
    const glm::vec3 nowClip = plain.bone(HumanBone::HandR).position() - glm::vec3(3, 0, 0);
    // At weight 0.5 the hand belongs at the midpoint between the clip's position and the goal.
    EXPECT_LT(glm::distance(at(HumanBone::HandR), glm::mix(nowClip, goals->handAt, 0.5f)), 0.01f);
    EXPECT_LT(angleBetween(rig.bone(HumanBone::HandR).rotation(), goals->handTurn), 0.5f);
    // Keeps the midpoint check meaningful: with the two ends over 0.1 apart, a hand left at either
    // end would miss the midpoint by about 0.05, well beyond the 0.01 allowed.
    EXPECT_GT(glm::distance(clipHand, goals->handAt), 0.1f);

    // Position and rotation weights work separately: the hand returns to the clip's place while
    // its rotation is still half blended.
    goals->handPosition = 0;
    goals->handRotation = 0.5f;
    runFrames(1);
    EXPECT_LT(glm::distance(at(HumanBone::HandR), plain.bone(HumanBone::HandR).position() - glm::vec3(3, 0, 0)), 1e-3f);
    const float toGoal = angleBetween(rig.bone(HumanBone::HandR).rotation(), goals->handTurn);
    const float toClip = angleBetween(rig.bone(HumanBone::HandR).rotation(), plain.bone(HumanBone::HandR).rotation());
    EXPECT_NEAR(toGoal, toClip, 1.f) << "half way between the clip's hand and the goal";
}

TEST_F(HumanoidIKTest, GoalsLastOnePass) {
    play("Idle");
    goals->look = 1;
    goals->lookAt = {3, 1.8f, 1};
    runFrames(1);
    // Disables the component that sets goals, not the animator, so the clip keeps playing on both
    // rigs.
    goals->setEnabled(false);  // nobody sets goals now: the clip's own pose comes back
    runFrames(1);
    EXPECT_LT(angleBetween(rig.bone(HumanBone::Head).rotation(), plain.bone(HumanBone::Head).rotation()), 1e-3f);
}

// The solve takes rigs four at a time, one per vector lane: each must come out as if solved alone.
TEST_F(HumanoidIKTest, RigsSolvedTogetherMatchEachSolvedAlone) {
    IKGoals none;
    // Six rigs fill one group of four and half of another, so partly used lanes are covered as
    // well. Case 3 has no goals and sits in the full group beside rigs that do.
    IKGoals cases[6];
    cases[0].lookWeight = 1, cases[0].lookPosition = {1, 2, 3};
    cases[1].lookWeight = 0.5f, cases[1].lookPosition = {-2, 1, 2};
    // The first number weighs the position and the second the rotation, so the empty rotation at
    // the end has no influence here.
    cases[1].hands[0] = {1, 0, {-0.4f, 1.1f, 0.3f}, {}};
    cases[2].hands[1] = {0.7f, 0.5f, {0.3f, 1.5f, 0.3f}, eulerDegrees({10, 80, 0})};
    cases[3] = none;
    cases[4].lookWeight = 1, cases[4].lookPosition = {0, 1.8f, -4};  // behind: the limit
    cases[4].hands[0] = {1, 0, {-3, 1, 0}, {}};                      // out of reach
    cases[4].hands[1] = {1, 1, {0.2f, 1.2f, 0.3f}, eulerDegrees({0, 0, 90})};
    cases[5].lookWeight = 1, cases[5].lookPosition = {0.5f, 1.5f, 2};
    cases[5].hands[0] = {0, 1, {}, eulerDegrees({45, 0, 0})};

    const char* clips[] = {"Idle", "Boxing", "Dance", "Talking", "Run", "Cheer"};
    std::vector<HumanoidSkeleton> rigs;
    // Sized up front because the jobs keep pointers into these arrays, which a growing vector
    // would leave dangling. rigs may grow, since the jobs point to the transforms and not to its
    // elements.
    std::vector<std::array<Transform*, kHumanBoneCount>> bones(6);
    std::vector<std::array<glm::quat, kHumanBoneCount>> together(6), alone(6);
    std::vector<IKJob> jobs;
    for (int i = 0; i < 6; ++i) {
        rigs.push_back(buildHumanoidSkeleton(nullptr, content::figureDef()));
        rigs[i].root->transform().setPosition({static_cast<float>(i), 0, 0});
        rigs[i].animator->setTrigger(clips[i]);
        // Poses the rig directly, without a frame, so no IK pass has touched the bones before the
        // solver is called.
        rigs[i].animator->evaluate(0.4f);
        for (size_t b = 0; b < kHumanBoneCount; ++b) {
            bones[i][b] = &rigs[i].bone(static_cast<HumanBone>(b));
            // Both buffers start from the same clip pose, so any difference at the end comes from
            // the solving.
            together[i][b] = alone[i][b] = bones[i][b]->localRotation();
        }
        jobs.push_back({std::span<Transform* const>(bones[i].data(), kIKBoneCount), together[i].data(),
                        bones[i][0]->localPosition(), cases[i]});
    }
    solveHumanoidIK(jobs);
    // Without this, a solver that did nothing would pass the comparison below.
    EXPECT_GT(angleBetween(together[0][index(HumanBone::Head)], alone[0][index(HumanBone::Head)]), 1.f);
    for (int i = 0; i < 6; ++i) {
        IKJob single = jobs[i];
        // Sends the result to the second buffer and leaves the batch's output intact for
        // comparison.
        single.rotations = alone[i].data();
        solveHumanoidIK(std::span<const IKJob>(&single, 1));
        for (size_t b = 0; b < kHumanBoneCount; ++b) {
            const glm::quat a = together[i][b], c = alone[i][b];
            // A quaternion and its negative are the same rotation, so the smaller distance counts:
            // for (1,0,0,0) and (-1,0,0,0) the difference has length 2 but the sum 0.
            EXPECT_LT(std::min(glm::length(a - c), glm::length(a + c)), 1e-5f) << "rig " << i << " bone " << b;
        }
    }
}

}  // namespace
