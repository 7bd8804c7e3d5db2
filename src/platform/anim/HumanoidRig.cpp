/*
 * Builds the humanoid as game objects: a skeleton of bones, then on each bone the collider, body,
 * joint and mesh its layout row asks for. buildHumanoid goes through the bones in order and ends
 * with buildHumanoidHead, which makes the visible head as a separate object under the head bone,
 * with its own collider and body. All bodies start kinematic, so the bones' transforms place them
 * rather than the simulation. The rig is put together inactive and switched on only when complete.
 */
#include "platform/anim/HumanoidRig.h"

#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidLayout.h"
#include "platform/anim/PartMeshes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace pl {
namespace {

// Sizes the head's look and that object's own collider; the head bone's collider takes its radius,
// 0.21, from the layout.
constexpr float kHeadRadius = 0.215f;
constexpr glm::vec3 kHeadCenter{0, 0.2f, 0};
constexpr float kAngularDrag = 0.8f;  // calms limbs that would spin on after a fall

glm::vec4 colorOf(PartColor c, const HumanoidLook& look) {
    switch (c) {
        case PartColor::Skin: return look.skin;
        case PartColor::Shirt: return look.shirt;
        case PartColor::Pants: return look.pants;
        case PartColor::Shoes: return look.shoes;
    }
    return look.skin;
}

Collider& addCollider(GameObject& go, const BoneLayout& l) {
    switch (l.shape) {
        case PartShape::Box: return go.addComponent<BoxCollider>(l.size, l.center);
        case PartShape::Capsule: return go.addComponent<CapsuleCollider>(l.size.x, l.size.y, 1, l.center);
        case PartShape::Sphere: break;
    }
    return go.addComponent<SphereCollider>(l.size.x, l.center);
}

// A sphere's row holds just a radius, while the mesh wants full extents: a hand's 0.065 becomes
// 0.13 on each axis.
glm::vec3 meshSize(const BoneLayout& l) { return l.shape == PartShape::Sphere ? glm::vec3(2 * l.size.x) : l.size; }

void addJoint(GameObject& go, const BoneLayout& l, Rigidbody& parent) {
    // A hinge reads two limits as a range, so the forearm's -140 to 0 bends one way only; a ball
    // joint reads three, each as an angle to either side.
    if (l.joint == PartJoint::Hinge) {
        auto& hinge = go.addComponent<HingeJoint>();
        hinge.setAxis({1, 0, 0});
        hinge.setLimits(l.limits.x, l.limits.y);
        hinge.setConnectedBody(&parent);
        return;
    }
    auto& cone = go.addComponent<ConeTwistJoint>();
    cone.setAxis(l.twistAxis);
    cone.setSwingAxis({1, 0, 0});
    cone.setLimits(l.limits.x, l.limits.y, l.limits.z);
    cone.setConnectedBody(&parent);
}

Ref<MeshRenderer> addFacePart(Transform& head, const char* name, const glm::vec3& at, const glm::vec3& size,
                              Material material) {
    GameObject& go = GameObject::create(name, &head);
    go.transform().setLocalPosition(at);
    return &go.addComponent<MeshRenderer>(partMesh(PartShape::Sphere, size, glm::vec3(0)),
                                          std::vector<Material>{std::move(material)});
}

}  // namespace

// Bones without a body are left out, so positions in the result are not HumanBone values. The
// pointers don't own the bodies.
std::vector<Rigidbody*> HumanoidRig::ragdollBodies() const {
    std::vector<Rigidbody*> out;
    for (const auto& b : bodies)
        if (b) out.push_back(b.get());
    return out;
}

HumanoidHead buildHumanoidHead(Transform& headBone, const HumanoidLook& look) {
    HumanoidHead h;
    GameObject& go = GameObject::create("HeadLook", &headBone);
    h.object = &go;
    auto& collider = go.addComponent<SphereCollider>(kHeadRadius, kHeadCenter);
    // Starts off, since in a full rig the head bone already has a collider in almost the same
    // place.
    collider.setEnabled(false);
    h.collider = &collider;
    auto& body = go.addComponent<Rigidbody>();
    body.setMass(humanoidLayout(HumanBone::Head).mass);
    body.setKinematic(true);
    body.setAngularDrag(kAngularDrag);
    h.body = &body;
    h.head = &go.addComponent<MeshRenderer>(partMesh(PartShape::Sphere, glm::vec3(2 * kHeadRadius), kHeadCenter),
                                            std::vector<Material>{{"Head", look.skin, nullptr}});
    const Material socket{"EyeSocket", look.eyeSocket, nullptr};
    const Material eye{"Eye", look.eye, eyeTexture()};
    const glm::vec3 socketSize{0.1f, 0.12f, 0.05f}, eyeSize{0.085f, 0.1f, 0.05f};
    for (float side : {-1.f, 1.f}) {
        const bool left = side < 0;  // the figure's left is -X
        // Both eyes sit at height 0.2 + 0.03 = 0.23, near the front of the head. Socket and eye
        // are equally deep, so the eye's extra 0.012 forward keeps it showing in front of its
        // socket.
        const glm::vec3 at{0.075f * side, kHeadCenter.y + 0.03f, 0.18f};
        (left ? h.leftEyeSocket : h.rightEyeSocket) =
            addFacePart(go.transform(), left ? "LeftEyeSocket" : "RightEyeSocket", at, socketSize, socket);
        (left ? h.leftEye : h.rightEye) =
            addFacePart(go.transform(), left ? "LeftEye" : "RightEye", at + glm::vec3(0, 0, 0.012f), eyeSize, eye);
    }
    return h;
}

HumanoidRig buildHumanoid(Transform* parent, const HumanoidLook& look) {
    GameObject& root = GameObject::createInactive("Humanoid", parent);
    HumanoidRig rig;
    rig.skeleton = detail::addSkeleton(root);
    for (size_t i = 0; i < kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        const BoneLayout& l = humanoidLayout(b);
        GameObject& go = rig.bone(b);
        // The neck is the one row with no mass: it gets a mesh below but no collider, body or
        // joint.
        if (l.mass > 0) {
            rig.colliders[i] = &addCollider(go, l);
            auto& body = go.addComponent<Rigidbody>();
            body.setMass(l.mass);
            body.setKinematic(true);
            body.setAngularDrag(kAngularDrag);
            rig.bodies[i] = &body;
            // Needs the parent's body to exist already, which holds because bones come parent
            // first. The pelvis has a body but no joint, so the ragdoll hangs together from it.
            if (l.joint != PartJoint::None) addJoint(go, l, *rig.bodies[index(jointParent(b))]);
        }
        // Skips only the mesh: the head bone keeps the collider, body and joint made above.
        // bodyRenderers therefore has one entry fewer than there are bones, and those after the
        // head are shifted by one.
        if (b == HumanBone::Head) continue;  // the head's look is its own object
        rig.bodyRenderers.push_back(
            &go.addComponent<MeshRenderer>(partMesh(l.shape, meshSize(l), l.center),
                                           std::vector<Material>{{l.name, colorOf(l.color, look), nullptr}}));
    }
    rig.head = buildHumanoidHead(rig.bone(HumanBone::Head).transform(), look);
    root.setActive(true);
    return rig;
}

}  // namespace pl
