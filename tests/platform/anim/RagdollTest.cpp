/*
 * Builds complete figures above a static floor and checks them first as animated bodies, then as a
 * falling ragdoll. While the animator runs, the bodies are kinematic and follow the bones. Once it
 * is disabled and the bodies are released, physics moves the bones instead, and the joints must
 * hold the figure together and limit its elbows and knees.
 */
#include <cmath>

#include "AnimFixture.h"
#include "content/figures/Figure.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace {

using namespace pl;

class RagdollTest : public pltest::AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        GameObject& ground = GameObject::create("Ground");
        ground.addComponent<BoxCollider>(glm::vec3(40, 1, 40));
        // The box is 1 unit high and centred at -0.5, so its top lies at y = 0 and heights below
        // can be read as distance from the floor.
        ground.transform().setPosition({0, -0.5f, 0});
    }
};

TEST_F(RagdollTest, RigHasSeparateBodiesRenderersAndATexturedFace) {
    content::Figure figure = content::buildFigure(nullptr);
    const HumanoidRig& rig = figure.rig;
    EXPECT_EQ(rig.ragdollBodies().size(), 16u);
    EXPECT_EQ(rig.ragdollBodies().front(), rig.bodies[index(HumanBone::Pelvis)].get());
    for (Rigidbody* b : rig.ragdollBodies()) EXPECT_TRUE(b->isKinematic());
    for (size_t i = 0; i < kHumanBoneCount; ++i)
        EXPECT_EQ(static_cast<bool>(rig.parts[i]), i != index(HumanBone::Head)) << "the head's look is its own";
    const content::FigureHead& head = figure.head;
    ASSERT_TRUE(head.head && head.leftEye && head.rightEye && head.leftEyeSocket && head.rightEyeSocket);
    EXPECT_TRUE(head.leftEye->material().mainTexture);
    // While the head is attached its own collider stays off and its body kinematic, so it takes no
    // part in the ragdoll.
    EXPECT_FALSE(head.collider->enabled());
    EXPECT_TRUE(head.body->isKinematic());
    // Tinting one character's eye leaves the other's alone.
    content::Figure other = content::buildFigure(nullptr);
    head.leftEye->material().color = {1, 0, 0, 1};
    EXPECT_EQ(other.head.leftEye->material().color, glm::vec4(1));
}

TEST_F(RagdollTest, AnimatedBodiesFollowTheBonesAndReleasedOnesFallAsAConnectedRagdoll) {
    content::Figure figure = content::buildFigure(nullptr);
    const HumanoidRig& rig = figure.rig;
    const FigureDef def = content::figureDef();
    rig.animator().setTrigger("Dance");
    runFrames(30);
    EXPECT_GT(rig.bone(HumanBone::Pelvis).transform().position().y, 0.8f) << "kinematic while animated";

    // The animator goes first; left enabled, it would keep writing clip poses over the bones that
    // physics is moving.
    rig.animator().setEnabled(false);
    for (Rigidbody* b : rig.ragdollBodies()) b->setKinematic(false);
    // A push along +z makes the figure topple instead of merely sinking down.
    rig.bodies[index(HumanBone::Chest)]->addForce({0, 0, 30}, ForceMode::Impulse);
    runFor(4);

    const float pelvisY = rig.bone(HumanBone::Pelvis).transform().position().y;
    EXPECT_LT(pelvisY, 0.45f) << "the body fell";
    EXPECT_GT(pelvisY, 0.02f) << "and lies on the ground, not in it";
    // Starts at 1 to leave out the pelvis, which has no parent bone to stay joined to. A joint
    // that holds keeps the bone's local position at the pivot from the definition.
    for (size_t i = 1; i < kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        SCOPED_TRACE(boneName(b));
        const Transform& t = rig.bone(b).transform();
        ASSERT_FALSE(std::isnan(t.position().x));
        EXPECT_LT(glm::distance(t.localPosition(), def.bone(b).pivot), 0.05f) << "still joined to its parent";
        // A bone may have no body of its own, in which case there is no speed to check.
        if (rig.bodies[i]) {
            EXPECT_LT(glm::length(rig.bodies[i]->velocity()), 0.5f) << "at rest";
        }
    }
    // Elbows fold only to the front, knees only to the back.
    for (HumanBone elbow : {HumanBone::LowerArmL, HumanBone::LowerArmR}) {
        // Turns the straight-down direction by the elbow's rotation to see where the forearm
        // points. A right-angle bend to the front gives z = 1, one to the back z = -1; the 0.2
        // allows about 11 degrees the wrong way.
        const glm::vec3 along = rig.bone(elbow).transform().localRotation() * glm::vec3(0, -1, 0);
        EXPECT_GT(along.z, -0.2f) << boneName(elbow);
    }
    for (HumanBone knee : {HumanBone::LowerLegL, HumanBone::LowerLegR}) {
        const glm::vec3 along = rig.bone(knee).transform().localRotation() * glm::vec3(0, -1, 0);
        // The mirror case: a bent knee sends the shin toward negative z, with the same slack to
        // the front.
        EXPECT_LT(along.z, 0.2f) << boneName(knee);
    }
    // The head look rides along until it is freed.
    EXPECT_LT(glm::distance(figure.head.object->transform().position(), rig.bone(HumanBone::Head).transform().position()),
              1e-3f);
}

}  // namespace
