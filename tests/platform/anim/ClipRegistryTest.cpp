// The clips an animator finds are the ones registered for its rig; a rig without any holds its rest pose.
#include <array>

#include "AnimFixture.h"
#include "platform/anim/Clip.h"

namespace {

using namespace pl;
using pltest::angleBetween;

void bendForearm(float, Pose& p) { p.rotation[index(ArmBone::Forearm)] = eulerDegrees({-60, 0, 0}); }
void raiseUpperArm(float, Pose& p) { p.rotation[index(ArmBone::UpperArm)] = eulerDegrees({40, 0, 0}); }

// The registry tests compare addresses with this table, so it has static storage and outlives
// every test that registers it.
constexpr std::array kArmClips{Clip{"Bend", RigKind::Arm, 1.f, bendForearm},
                               Clip{"Raise", RigKind::Arm, 1.f, raiseUpperArm}};

// Each test registers its own arm clips; whatever the program had registered comes back afterwards.
class ClipRegistryTest : public pltest::AnimFixture {
protected:
    // The registration outlasts a test, so without the last call kArmClips or an empty table would
    // still be in place for the tests that follow.
    void TearDown() override {
        AnimFixture::TearDown();
        registerClips(RigKind::Arm, savedArm_);
    }

    // Builds the chain Arm, UpperArm, Forearm, Fist and binds the three bones below the root in
    // that order. It also sets forearm_, which is null until this has run.
    Animator& boundArm() {
        GameObject& arm = GameObject::create("Arm");
        GameObject& upper = GameObject::create("UpperArm", &arm.transform());
        GameObject& fore = GameObject::create("Forearm", &upper.transform());
        GameObject& fist = GameObject::create("Fist", &fore.transform());
        auto& animator = arm.addComponent<Animator>(RigKind::Arm);
        Transform* bones[] = {&upper.transform(), &fore.transform(), &fist.transform()};
        animator.bind(bones);
        forearm_ = &fore.transform();
        return animator;
    }

    // Read while the fixture is constructed, before a test body can register anything, so it holds
    // the earlier table.
    const std::span<const Clip> savedArm_ = clipsFor(RigKind::Arm);
    const std::span<const Clip> savedHuman_ = clipsFor(RigKind::Humanoid);
    Transform* forearm_ = nullptr;
};

TEST_F(ClipRegistryTest, TheFirstRegisteredClipPlaysFirstAndTheOthersAreFoundByName) {
    registerClips(RigKind::Arm, kArmClips);
    EXPECT_EQ(&defaultClip(RigKind::Arm), &kArmClips[0]);
    EXPECT_EQ(findClip(RigKind::Arm, "Raise"), &kArmClips[1]);
    EXPECT_EQ(findClip(RigKind::Arm, "ReadyToPunch"), nullptr) << "the new table replaces the old one";
    EXPECT_EQ(clipsFor(RigKind::Humanoid).data(), savedHuman_.data()) << "the other rig keeps its clips";

    Animator& animator = boundArm();
    runFrames(2);
    EXPECT_EQ(animator.clip().name, "Bend");
    // bendForearm ignores its time argument, so the angle is -60 degrees however many frames have
    // run.
    EXPECT_LT(angleBetween(forearm_->localRotation(), eulerDegrees({-60, 0, 0})), 0.01f);
    // The trigger is the clip's name, and the switch shows at once, without another frame.
    animator.setTrigger("Raise");
    EXPECT_EQ(animator.clip().name, "Raise");
}

TEST_F(ClipRegistryTest, ARigWithoutClipsHoldsItsRestPose) {
    registerClips(RigKind::Arm, {});
    Animator& animator = boundArm();
    // This turn comes after bind, so the frames below must overwrite 10 degrees with 0; a rig that
    // wrote nothing would fail.
    forearm_->setLocalRotation(eulerDegrees({10, 0, 0}));  // bound before: the rest pose is the identity
    runFrames(2);
    EXPECT_EQ(animator.clip().rig, RigKind::Arm);
    EXPECT_LT(angleBetween(forearm_->localRotation(), glm::quat(1, 0, 0, 0)), 0.01f);
    animator.setTrigger("StopAnim");
    EXPECT_EQ(&animator.clip(), &defaultClip(RigKind::Arm)) << "no clip of that name to switch to";
}

}  // namespace
