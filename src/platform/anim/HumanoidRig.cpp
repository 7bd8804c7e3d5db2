/*
 * Dresses a bare skeleton for physics and drawing. buildHumanoid walks the bones in HumanBone
 * order, adds the collider, body, joint and renderer that each description calls for, then hangs
 * the worn pieces under their bones. The rig it returns refers to these components by bone index,
 * so one index finds a bone's body, collider and renderer. Described shapes become meshes through
 * partMesh, which lets equal ones share geometry.
 */
#include "platform/anim/HumanoidRig.h"

#include "platform/anim/Animator.h"
#include "platform/anim/PartMeshes.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace pl {
namespace {

Collider& addCollider(GameObject& go, const FigureBoneDef& d) {
    switch (d.shape) {
        case PartShape::Box: return go.addComponent<BoxCollider>(d.size, d.center);
        case PartShape::Capsule: return go.addComponent<CapsuleCollider>(d.size.x, d.size.y, 1, d.center);
        case PartShape::Sphere: break;
    }
    return go.addComponent<SphereCollider>(d.size.x, d.center);
}

glm::vec3 meshSize(const FigureBoneDef& d) { return d.shape == PartShape::Sphere ? glm::vec3(2 * d.size.x) : d.size; }

void addJoint(GameObject& go, const FigureBoneDef& d, Rigidbody& parent) {
    if (d.joint == PartJoint::Hinge) {
        auto& hinge = go.addComponent<HingeJoint>();
        hinge.setAxis({1, 0, 0});
        hinge.setLimits(d.limits.x, d.limits.y);
        hinge.setConnectedBody(&parent);
        return;
    }
    auto& cone = go.addComponent<ConeTwistJoint>();
    cone.setAxis(d.twistAxis);
    cone.setSwingAxis({1, 0, 0});
    cone.setLimits(d.limits.x, d.limits.y, d.limits.z);
    cone.setConnectedBody(&parent);
}

Ref<MeshRenderer> addPiece(GameObject& bone, const FigurePieceDef& p) {
    GameObject& go = GameObject::create(p.name, &bone.transform());
    go.transform().setLocalPosition(p.position);
    go.transform().setLocalEulerAngles(p.rotation);
    // Only a ready mesh is sized by its transform. A described shape has its size baked into the
    // vertices, so scaling here too would apply it twice.
    if (p.mesh) go.transform().setLocalScale(p.size);
    return &go.addComponent<MeshRenderer>(p.mesh ? p.mesh : partMesh(p.shape, p.size, glm::vec3(0)),
                                          std::vector<Material>{{p.name, p.color, nullptr}});
}

}  // namespace

std::vector<Rigidbody*> HumanoidRig::ragdollBodies() const {
    std::vector<Rigidbody*> out;
    for (const auto& b : bodies)
        if (b) out.push_back(b.get());
    return out;
}

HumanoidRig buildHumanoid(Transform* parent, const FigureDef& figure) {
    // Kept inactive until every component is added and connected, so nothing wakes half built.
    GameObject& root = GameObject::createInactive("Humanoid", parent);
    HumanoidRig rig;
    rig.skeleton = detail::addSkeleton(root, figure);
    for (size_t i = 0; i < kHumanBoneCount; ++i) {
        const auto b = static_cast<HumanBone>(i);
        const FigureBoneDef& d = figure.bones[i];
        GameObject& go = rig.bone(b);
        if (d.mass > 0) {
            rig.colliders[i] = &addCollider(go, d);
            auto& body = go.addComponent<Rigidbody>();
            body.setMass(d.mass);
            body.setKinematic(true);
            body.setDrag(figure.drag);
            body.setAngularDrag(figure.angularDrag);
            rig.bodies[i] = &body;
            // The joint dereferences its parent's body, so that bone must have a mass and come
            // earlier in HumanBone order.
            if (d.joint != PartJoint::None) addJoint(go, d, *rig.bodies[index(jointParent(b))]);
        }
        if (d.drawn)
            rig.parts[i] = &go.addComponent<MeshRenderer>(partMesh(d.shape, meshSize(d), d.center),
                                                          std::vector<Material>{{boneName(b), d.color, nullptr}});
    }
    for (const FigurePieceDef& p : figure.pieces) rig.pieces.push_back(addPiece(rig.bone(p.bone), p));
    root.setActive(true);
    return rig;
}

}  // namespace pl
