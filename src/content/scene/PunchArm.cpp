/*
 * Builds the player's arm as two chains side by side under one root. The sleeve bones are posed by
 * the Animator; the stretching arm and the hand are driven by PunchHandler, which also gets the
 * animator. Joint positions are given in the parent's space and turned into world positions before
 * anything is placed. Scales come from settings whose axes are range-checked when read, and the
 * root wakes only once the handler has its references.
 */
#include "content/scene/PunchArm.h"

#include <array>

#include "content/scene/PunchArmLooks.h"
#include "game/punch/PunchHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/json/SettingsReader.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace {

// Joints of the sleeve in the parent's space (the camera's: x right, y up, z forward), world units.
constexpr glm::vec3 kShoulder{0.34f, -1.10f, 0.60f};
constexpr glm::vec3 kElbow{0.25f, -0.82f, 0.98f};
constexpr glm::vec3 kWrist{0.13f, -0.46f, 1.30f};  // high enough to clear a banner on a 3:4 tablet
constexpr float kSleeveDiameter = 0.12f;
// The stretch tweens the arm's Z scale to kStretchFactor × distance, so its tip must lie at 1/kStretchFactor.
constexpr float kArmLength = 1 / PunchHandler::kStretchFactor;
constexpr glm::vec4 kSleeve{0.20f, 0.45f, 0.85f, 1};

void paintArm(pl::GameObject& object, const glm::vec4& color) {
    auto& renderer = *object.getComponent<pl::MeshRenderer>();
    renderer.material().color = color;
    renderer.castShadows = false;
}

// A capsule lying along the parent's +Z from its origin.
void limbMesh(pl::PrimitiveType type, const char* name, pl::Transform& parent, float length, float diameter,
              const glm::vec4& color) {
    pl::GameObject& mesh = pl::createPrimitive(type, name, &parent);
    mesh.transform().setLocalPosition({0, 0, length / 2});
    mesh.transform().setLocalEulerAngles({90, 0, 0});
    // Half the length on Y because the capsule is two units high: for the upper arm, about 0.48
    // long, the scale is 0.24 and the centre lies 0.24 along Z, so the ends meet shoulder and
    // elbow.
    mesh.transform().setLocalScale({diameter, length / 2, diameter});
    paintArm(mesh, color);
}

pl::Transform& bone(const char* name, pl::Transform& parent, const glm::vec3& worldPosition) {
    pl::Transform& t = pl::GameObject::create(name, &parent).transform();
    t.setPosition(worldPosition);
    return t;
}

// A Vector's axes as fields that carry a range.
struct RangedVector {
    PunchArmSettings::Vector axes;
    pl::Settings::Range range;
    template <class V>
    void fields(V& v) {
        v("x", axes.x, range);
        v("y", axes.y, range);
        v("z", axes.z, range);
    }
};

}  // namespace

pl::JsonResult PunchArmSettings::Vector::Within::operator()(const pl::Json::Value& j, Vector& out,
                                                            const std::string& path) const {
    // Reads into a copy that starts from out's present values, so a failed read leaves out
    // untouched.
    RangedVector ranged{out, range};
    if (pl::JsonResult r = pl::Settings::read(j, ranged, path); !r) return r;
    out = ranged.axes;
    return {};
}

// The wrist doubles as the fist's rest point, which is in camera space only while the arm is built
// with the camera as parent.
glm::vec3 fistRestInCamera() { return kWrist; }

pl::GameObject& buildPunchArm(pl::Transform* parent, const PunchArmSettings& settings) {
    pl::GameObject& root = pl::GameObject::createInactive("PunchArm", parent);
    pl::Transform& space = root.transform();
    const glm::vec3 shoulder = space.transformPoint(kShoulder);
    const glm::vec3 elbow = space.transformPoint(kElbow);
    const glm::vec3 wrist = space.transformPoint(kWrist);

    pl::Transform& upperArm = bone("UpperArm", space, shoulder);
    // Aim each bone before its child is placed: turning the upper arm afterwards would swing the
    // forearm off the elbow.
    upperArm.lookAt(elbow);
    limbMesh(pl::PrimitiveType::Capsule, "UpperArmMesh", upperArm, glm::distance(shoulder, elbow), kSleeveDiameter,
             kSleeve);
    pl::Transform& forearm = bone("Forearm", upperArm, elbow);
    forearm.lookAt(wrist);
    limbMesh(pl::PrimitiveType::Capsule, "ForearmMesh", forearm, glm::distance(elbow, wrist), kSleeveDiameter, kSleeve);
    pl::Transform& fist = bone("Fist", forearm, wrist);
    fist.setRotation(space.rotation());

    // Beside the sleeve, not under its bones: the animator must not turn the arm away from its aim.
    pl::Transform& arm = pl::GameObject::create("arm", &space).transform();
    arm.setPosition(wrist);
    arm.setLocalEulerAngles({PunchHandler::kRestPitch, 0, 0});
    arm.setLocalScale(settings.startingScale.value());
    content::buildSpring(arm, kArmLength);
    pl::Transform& handPos = pl::GameObject::create("HandPos", &arm).transform();
    // With a Z scale of kStretchFactor × d the tip lands at 1/kStretchFactor × kStretchFactor × d
    // = d from the pivot.
    handPos.setLocalPosition({0, 0, kArmLength});

    pl::Transform& hand = pl::GameObject::create("hand", &space).transform();
    hand.setLocalScale(settings.StartHandScale.value());
    // The hand is a sibling of the arm, so the arm's stretch does not distort the glove; it copies
    // the tip's pose instead, which is right only after the arm's position, pitch and scale are
    // set.
    hand.setPositionAndRotation(handPos.position(), arm.rotation());
    content::buildGlove(hand);

    auto& animator = root.addComponent<pl::Animator>(pl::RigKind::Arm);
    const std::array<pl::Transform*, 3> bones{&upperArm, &forearm, &fist};
    animator.bind(bones);

    auto& handler = root.addComponent<PunchHandler>();
    handler.startingScale = settings.startingScale.value();
    handler.StartHandScale = settings.StartHandScale.value();
    handler.arm = &arm;
    handler.hand = &hand;
    handler.HandPos = &handPos;
    handler.PunchAnim = &animator;

    root.setActive(true);
    return root;
}
