/*
 * Drives animators through whole frames and compares the bones with poses evaluated straight from
 * the clips. A trigger picks the clip, the frame poses the bones, OnAnimatorIK lets components set
 * goals, and a solve shared by the waiting rigs then bends the result. Much of the code breaks
 * that chain on purpose: animators are disabled, and rigs or bones destroyed, between frames or
 * from inside a callback. Expected poses assume a frame step of 0.02 seconds, so the frame counts
 * and the clip times must change together.
 */
#include <string>

#include "AnimFixture.h"
#include "platform/anim/Clip.h"
#include "platform/core/Log.h"

namespace {

using namespace pl;
using pltest::angleBetween;

class AnimatorTest : public pltest::AnimFixture {};

// Counts the IK passes it receives.
struct IKProbe final : Component {
    // Rises by one per frame while the animator is enabled, so the tests can read it as a count of
    // posed frames.
    int passes = 0;
    int lastLayer = -1;
    void OnAnimatorIK(int layer) override {
        ++passes;
        lastLayer = layer;
    }
};

// Looks for a substring in the recent log lines, so a test need not know the full wording. It does
// not clear the log, so a needle should be distinctive.
bool logged(const std::string& needle) {
    for (const auto& l : Log::recent())
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

TEST_F(AnimatorTest, TriggerCrossFadesToTheNamedClip) {
    HumanoidSkeleton rig = buildHumanoidSkeleton(nullptr, content::figureDef());
    HumanoidSkeleton twin = buildHumanoidSkeleton(nullptr, content::figureDef());  // plays Dance from the start, no blend
    twin.animator->setTrigger("Dance");
    runFrames(20);
    EXPECT_EQ(rig.animator->clip().name, "Idle");

    rig.animator->setTrigger("Dance");
    twin.animator->setTrigger("Dance");  // the clip it plays already: no restart
    EXPECT_EQ(rig.animator->clip().name, "Dance");
    // Two frames are 0.04 seconds, early enough that the arm has not yet reached the new clip.
    runFrames(2);
    const Transform& arm = rig.bone(HumanBone::UpperArmR);
    const float midBlend = angleBetween(arm.localRotation(), twin.bone(HumanBone::UpperArmR).localRotation());

    // Once the blend is over the rig follows the clip; the twin is 20 frames further on, so compare clip poses.
    runFrames(static_cast<int>(Animator::kBlendSeconds / 0.02f) + 1);
    Pose expected;
    const Clip& dance = *findClip(RigKind::Humanoid, "Dance");
    // Repeats the frame count run since the trigger, with the same truncation. For a blend of 0.25
    // seconds, 12.5 becomes 12, so 2 + 12 + 1 = 15 frames give 0.3 seconds.
    const float t = 0.02f * static_cast<float>(2 + static_cast<int>(Animator::kBlendSeconds / 0.02f) + 1);
    // evaluate takes a phase from 0 to 1, so the time is divided by the period and wrapped in case
    // the clip has looped.
    dance.evaluate(std::fmod(t / dance.period, 1.f), expected);
    EXPECT_LT(angleBetween(arm.localRotation(), expected.rotation[index(HumanBone::UpperArmR)]), 0.5f);
    EXPECT_GT(midBlend, 1.f) << "halfway through the blend the arm is still between the clips";
}

TEST_F(AnimatorTest, UnknownTriggerLogsAndKeepsTheClip) {
    HumanoidSkeleton rig = buildHumanoidSkeleton(nullptr, content::figureDef());
    // Of the three names only Boxing is taken up here. ReadyToPunch does exist, but for the arm
    // rig, as ArmRigPlaysPunchClips shows, so a humanoid must refuse it like an unknown name.
    rig.animator->setTrigger("Boxing");
    rig.animator->setTrigger("Moonwalk");
    rig.animator->setTrigger("ReadyToPunch");
    EXPECT_EQ(rig.animator->clip().name, "Boxing");
    EXPECT_TRUE(logged("Moonwalk"));
    EXPECT_TRUE(logged("ReadyToPunch"));
    // The refused triggers must also leave the animator in a state that can go on playing.
    runFrames(3);
}

TEST_F(AnimatorTest, DisabledAnimatorLeavesBonesAndIKAlone) {
    HumanoidSkeleton rig = buildHumanoidSkeleton(nullptr, content::figureDef());
    auto& probe = rig.root->addComponent<IKProbe>();
    rig.animator->setTrigger("Cheer");
    runFrames(5);
    // One pass per frame, on layer 0.
    EXPECT_EQ(probe.passes, 5);
    EXPECT_EQ(probe.lastLayer, 0);

    rig.animator->setEnabled(false);
    Transform& arm = rig.bone(HumanBone::UpperArmL);
    const glm::quat placed = eulerDegrees({10, 20, 30});
    // Puts the arm and pelvis where no clip would, so a single write by the disabled animator
    // would be noticed.
    arm.setLocalRotation(placed);
    rig.bone(HumanBone::Pelvis).setLocalPosition({1, 2, 3});
    runFrames(10);
    EXPECT_LT(angleBetween(arm.localRotation(), placed), 1e-3f);
    EXPECT_EQ(rig.bone(HumanBone::Pelvis).localPosition(), glm::vec3(1, 2, 3));
    EXPECT_EQ(probe.passes, 5) << "no IK pass while disabled";

    rig.animator->setEnabled(true);
    runFrames(1);
    // One enabled frame is enough for the clip to take the arm back from the pose set by hand.
    EXPECT_GT(angleBetween(arm.localRotation(), placed), 1.f);
    EXPECT_EQ(probe.passes, 6);
}

TEST_F(AnimatorTest, AnimatorsOnInactiveOrDestroyedObjectsAreSkipped) {
    HumanoidSkeleton a = buildHumanoidSkeleton(nullptr, content::figureDef());
    HumanoidSkeleton b = buildHumanoidSkeleton(nullptr, content::figureDef());
    HumanoidSkeleton c = buildHumanoidSkeleton(nullptr, content::figureDef());
    EXPECT_EQ(AnimationModule::trackedCount(), 3u);
    a.root->setActive(false);
    destroy(b.root.get());
    // The destroyed object is checked after frames have run, once the removal has taken effect;
    // the handle b.root then reads as empty.
    runFrames(2);
    EXPECT_FALSE(b.root);
    // Only c is left: an inactive root drops its animator from the count just as a destroyed one
    // does.
    EXPECT_EQ(AnimationModule::trackedCount(), 1u);
    // Takes a bone away while the animator and its root live on, so the animator now holds a bone
    // that no longer exists.
    destroy(c.bones[index(HumanBone::HandL)].get());
    runFrames(2);  // a lost bone stops the posing, not the game
    EXPECT_TRUE(c.root);
}

// Disables its animator from inside the IK pass, as a knock-down during the pass would.
struct KnockDownInPass final : Component {
    void OnAnimatorIK(int) override {
        auto* a = getComponent<Animator>();
        // The goals are set before the animator is disabled, and a full-weight look far upward
        // would visibly turn the head if the solve still ran.
        a->setLookAtWeight(1);
        a->setLookAtPosition({0, 10, 10});
        a->setEnabled(false);
    }
};

TEST_F(AnimatorTest, DisablingDuringThePassSkipsTheSolve) {
    HumanoidSkeleton rig = buildHumanoidSkeleton(nullptr, content::figureDef());
    HumanoidSkeleton other = buildHumanoidSkeleton(nullptr, content::figureDef());
    rig.root->addComponent<KnockDownInPass>();
    runFrames(1);
    const glm::quat headAfter = rig.bone(HumanBone::Head).localRotation();
    Pose idle;
    // The phase after exactly one frame: 0.02 seconds over the period. A head that matches it was
    // posed by the clip and then left alone by the solve.
    defaultClip(RigKind::Humanoid).evaluate(0.02f / defaultClip(RigKind::Humanoid).period, idle);
    EXPECT_LT(angleBetween(headAfter, idle.rotation[index(HumanBone::Head)]), 0.01f);
    EXPECT_FALSE(rig.animator->isActiveAndEnabled());
    runFrames(2);
    // The rig beside it has no goals, and its head must stay near its rest rotation, undisturbed
    // by the neighbour dropping out.
    EXPECT_LT(angleBetween(other.bone(HumanBone::Head).localRotation(), glm::quat(1, 0, 0, 0)), 30.f);
}

// From inside its own IK pass, acts on another rig whose solve waits for the same batch.
struct Meddler final : Component {
    enum class Act { DestroyRig, DisableAnimator, DestroyHand } act = Act::DestroyRig;
    // Not owned, and null for a component that should only set its own goals, as the one on the
    // victim does.
    HumanoidSkeleton* victim = nullptr;
    void OnAnimatorIK(int) override {
        // Sets its own goals first, so this rig is waiting for the solve as well when it
        // interferes with the other.
        auto* a = getComponent<Animator>();
        a->setLookAtWeight(1);
        a->setLookAtPosition({0, 3, 5});
        if (!victim) return;
        if (act == Act::DestroyRig) destroyImmediate(victim->root.get());
        if (act == Act::DisableAnimator) victim->animator->setEnabled(false);
        if (act == Act::DestroyHand) destroyImmediate(victim->bones[index(HumanBone::HandR)].get());
        // Acts once; later frames would otherwise reach into a rig that may be gone.
        victim = nullptr;
    }
};

TEST_F(AnimatorTest, ACallbackThatRemovesAWaitingRigLeavesTheSharedSolveSound) {
    for (auto act : {Meddler::Act::DestroyRig, Meddler::Act::DisableAnimator, Meddler::Act::DestroyHand}) {
        SCOPED_TRACE(static_cast<int>(act));
        HumanoidSkeleton victim = buildHumanoidSkeleton(nullptr, content::figureDef());
        HumanoidSkeleton meddler = buildHumanoidSkeleton(nullptr, content::figureDef());
        victim.root->addComponent<Meddler>();  // the victim has goals too: it waits in the batch
        auto& m = meddler.root->addComponent<Meddler>();
        m.act = act;
        m.victim = &victim;
        runFrames(1);
        if (act == Meddler::Act::DestroyRig) {
            // destroyImmediate takes effect within the pass, so the handle is empty after a single
            // frame.
            EXPECT_FALSE(victim.root);
        }
        if (act == Meddler::Act::DisableAnimator) {
            Pose idle;
            defaultClip(RigKind::Humanoid).evaluate(0.02f / defaultClip(RigKind::Humanoid).period, idle);
            EXPECT_LT(angleBetween(victim.bone(HumanBone::Head).localRotation(), idle.rotation[index(HumanBone::Head)]),
                      0.01f)
                << "disabled before its solve: the clip's pose stays";
        }
        EXPECT_GT(angleBetween(meddler.bone(HumanBone::Head).localRotation(), glm::quat(1, 0, 0, 0)), 1.f)
            << "the meddler itself is solved";
        // Runs on with the rig missing, disabled or lacking a hand, in case the damage shows only
        // in a later frame.
        runFrames(2);
        // In the DestroyRig round the root is already gone. Clearing up keeps leftover rigs out of
        // the next round's batch.
        if (victim.root) destroyImmediate(victim.root.get());
        destroyImmediate(meddler.root.get());
    }
}

TEST_F(AnimatorTest, BindRejectsAWrongBoneList) {
    GameObject& go = GameObject::create("Arm");
    GameObject& upper = GameObject::create("Upper", &go.transform());
    auto& animator = go.addComponent<Animator>(RigKind::Arm);
    // Two bones where the arm rig needs three.
    Transform* two[] = {&upper.transform(), &go.transform()};
    animator.bind(two);
    EXPECT_FALSE(animator.bound());
    // The right number of bones with a null among them, which must be refused too.
    Transform* withHole[] = {&upper.transform(), nullptr, &go.transform()};
    animator.bind(withHole);
    EXPECT_FALSE(animator.bound());
    EXPECT_TRUE(logged("arm rig needs 3 bones"));
    upper.transform().setLocalRotation(eulerDegrees({5, 0, 0}));
    runFrames(2);
    // A refused bind leaves the animator without bones to write, so the rotation set by hand
    // stays.
    EXPECT_LT(angleBetween(upper.transform().localRotation(), eulerDegrees({5, 0, 0})), 1e-3f);
}

TEST_F(AnimatorTest, ArmRigPlaysPunchClips) {
    GameObject& arm = GameObject::create("Arm");
    GameObject& upper = GameObject::create("UpperArm", &arm.transform());
    GameObject& fore = GameObject::create("Forearm", &upper.transform());
    GameObject& fist = GameObject::create("Fist", &fore.transform());
    fore.transform().setLocalPosition({0, 0, 0.3f});
    fist.transform().setLocalPosition({0, 0, 0.3f});
    auto& animator = arm.addComponent<Animator>(RigKind::Arm);
    Transform* bones[] = {&upper.transform(), &fore.transform(), &fist.transform()};
    animator.bind(bones);
    ASSERT_TRUE(animator.bound());
    animator.setTrigger("ReadyToPunch");
    runFrames(20);
    // The forearm starts unrotated, so an angle above 30 degrees can come only from the punch
    // clip.
    EXPECT_GT(angleBetween(fore.transform().localRotation(), glm::quat(1, 0, 0, 0)), 30.f);
    animator.setTrigger("StopAnim");
    runFrames(20);
    // Twenty frames, 0.4 seconds, are enough for StopAnim to bring the forearm all the way back to
    // its rest rotation.
    EXPECT_LT(angleBetween(fore.transform().localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    EXPECT_EQ(upper.transform().localPosition(), glm::vec3(0)) << "the arm's pivot stays put";
}

}  // namespace
