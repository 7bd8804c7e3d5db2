/*
 * Checks the animation clips as data and on a rig: the names and order for each kind of rig, and
 * whether each human clip loops, moves and stays above the floor. Poses are compared through
 * largestTurn, which folds joint rotation and root movement into one number. The floor check needs
 * a real skeleton, because joint heights exist only once an animator has applied the pose.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/anim/AnimFixture.h"
#include "platform/anim/Clip.h"

namespace {

using namespace pl;
using pltest::angleBetween;

// The largest joint turn in degrees plus the root's shift times 100. A worst joint of 2 degrees
// and a root shift of 0.01 give 3.
float largestTurn(const Pose& a, const Pose& b, size_t bones) {
    float worst = 0;
    for (size_t i = 0; i < bones; ++i) worst = std::max(worst, angleBetween(a.rotation[i], b.rotation[i]));
    return worst + 100 * glm::length(a.rootOffset - b.rootOffset);  // a centimetre counts as a degree
}

TEST(ClipTest, HumanClipsAreTheGameAnimationTypesInOrder) {
    const std::vector<std::string> expected = {
        "Idle",      "Talking", "Sitting",    "Circle",  "Cheer",      "Angry",       "Boxing", "Book", "Saw",  "Dance",
        "TeleScope", "Yell",    "BootyDance", "Laying",  "SnakeDance", "SittingClap", "Swim",   "Kiss", "Hang", "Taunt",
        "Goal",      "Dumble",  "Aim",        "Handsup", "Excited",    "Golf",        "Run",    "Fun",  "Fall", "Hold"};
    std::vector<std::string> names;
    for (const Clip& c : clipsFor(RigKind::Humanoid)) names.emplace_back(c.name);
    // Compares order as well as names, since the game refers to a clip by its position: inserting
    // one in the middle would shift all those after it.
    EXPECT_EQ(names, expected);
    EXPECT_NE(findClip(RigKind::Arm, "ReadyToPunch"), nullptr);
    EXPECT_NE(findClip(RigKind::Arm, "StopAnim"), nullptr);
    EXPECT_EQ(findClip(RigKind::Humanoid, "ReadyToPunch"), nullptr) << "arm clips do not pose a humanoid";
    EXPECT_EQ(findClip(RigKind::Humanoid, "idle"), nullptr) << "names are case-sensitive";
    EXPECT_EQ(defaultClip(RigKind::Humanoid).name, "Idle");
    EXPECT_EQ(defaultClip(RigKind::Arm).name, "StopAnim");
}

// Every clip loops seamlessly, keeps moving through its loop, and poses the figure above the floor.
class EveryHumanClip : public pltest::AnimFixture {};

TEST_F(EveryHumanClip, MovesTheRigLoopsAndStaysAboveTheFloor) {
    // One rig serves all the clips, so each starts from the pose the previous one left and has to
    // blend in first.
    HumanoidSkeleton rig = buildHumanoidSkeleton(nullptr, content::figureDef());
    for (const Clip& clip : clipsFor(RigKind::Humanoid)) {
        SCOPED_TRACE(std::string(clip.name));
        Pose start, end;
        clip.evaluate(0, start);
        // evaluate takes the phase within the loop, not seconds: 0 is the start and 1 the end.
        clip.evaluate(1, end);
        EXPECT_LT(largestTurn(start, end, kHumanBoneCount), 0.5f) << "the loop's end meets its start";

        float motion = 0;
        Pose previous = start;
        for (int k = 1; k <= 8; ++k) {
            Pose p;
            clip.evaluate(static_cast<float>(k) / 8, p);
            // Compares neighbouring samples an eighth of a loop apart. Start against end would
            // show almost nothing, as a loop closes on itself.
            motion = std::max(motion, largestTurn(previous, p, kHumanBoneCount));
            previous = p;
        }
        EXPECT_GT(motion, 2.f) << "the clip moves within its loop";
        EXPECT_GT(largestTurn(start, Pose(), kHumanBoneCount), 5.f) << "the clip is more than the rest pose";

        rig.animator->setTrigger(clip.name);
        rig.animator->evaluate(Animator::kBlendSeconds);  // from here on the pose is this clip's alone
        // Starting values that real joints will replace: 10 is far above any figure, 0 is the
        // floor.
        float lowest = 10, highestHead = 0;
        for (int k = 0; k < 8; ++k) {
            // Eight steps of an eighth of the period cover one whole loop, whatever its length in
            // seconds.
            rig.animator->evaluate(clip.period / 8);
            for (size_t b = 0; b < kHumanBoneCount; ++b)
                lowest = std::min(lowest, rig.bone(static_cast<HumanBone>(b)).position().y);
            highestHead = std::max(highestHead, rig.bone(HumanBone::Head).position().y);
        }
        EXPECT_GT(lowest, -0.05f) << "no joint sinks through the floor";
        EXPECT_GT(highestHead, 0.15f) << "the head stays off the floor";
    }
}

TEST(ClipTest, ReadyToPunchCocksTheArmAndStopAnimHoldsItStraight) {
    Pose ready, stop;
    findClip(RigKind::Arm, "ReadyToPunch")->evaluate(0.3f, ready);
    findClip(RigKind::Arm, "StopAnim")->evaluate(0.3f, stop);
    // The quaternion takes w first, so this is the identity and the angle is the forearm's bend
    // from rest.
    EXPECT_GT(angleBetween(ready.rotation[index(ArmBone::Forearm)], glm::quat(1, 0, 0, 0)), 30.f);
    EXPECT_LT(largestTurn(stop, Pose(), kArmBoneCount), 0.01f);
}

}  // namespace
