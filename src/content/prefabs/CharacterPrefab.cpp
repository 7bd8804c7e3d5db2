#include "content/prefabs/CharacterPrefab.h"

#include "content/figures/Figure.h"
#include "game/characters/Bone.h"
#include "game/characters/EnableAnim.h"
#include "game/characters/OtherObjectsBehave.h"
#include "game/characters/RagdollHandler.h"
#include "game/punch/IK.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AutoRotate.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr glm::vec4 kAppleRed{0.86f, 0.12f, 0.1f, 1};

FigureStyle styleOf(const CharacterDesc& desc) {
    FigureStyle style;
    style.colors.skin = desc.skin;
    style.colors.shirt = desc.shirt;
    style.colors.pants = desc.pants;
    style.colors.shoes = desc.shoes;
    return style;
}

/// The apple look's head draws its eyes as its second material, which death strips like the eyes.
FigureHead buildAppleHead(pl::Transform& headBone, FigureStyle style, float mass) {
    style.colors.skin = kAppleRed;
    style.colors.eyeSocket = kAppleRed * 0.8f;
    FigureHead head = buildFigureHead(headBone, style, mass, "AppleHead");
    std::vector<pl::Material>& materials = head.head->materials();
    materials.push_back(head.leftEye->material());
    return head;
}

void markPart(pl::GameObject& part, RagdollHandler& owner, const CharacterRole& role) {
    part.setLayer(Bone::kLayer);
    Bone& bone = part.addComponent<Bone>();
    bone.Parent = &owner;
    bone.seekhLevel = role.seekhLevel;
    bone.OnHitOthersEffect = role.onHitOthersEffect;
}

void markHead(FigureHead& head, RagdollHandler& owner, const CharacterRole& role) {
    head.object->setTag("Head");
    markPart(*head.object, owner, role);
}

/// A held prop on the right hand: kinematic and spinning until its holder dies.
void buildHeldProp(const CharacterRole& role, pl::Transform& hand, RagdollHandler& owner) {
    struct Look {
        const char* name;
        pl::PrimitiveType shape;
        glm::vec3 scale;
        glm::vec4 color;
    };
    static const Look kLooks[] = {
        {"phone", pl::PrimitiveType::Box, {0.1f, 0.2f, 0.03f}, {0.1f, 0.1f, 0.12f, 1}},
        {"guitar", pl::PrimitiveType::Box, {0.35f, 0.8f, 0.1f}, {0.75f, 0.4f, 0.15f, 1}},
        {"drone", pl::PrimitiveType::Cylinder, {0.5f, 0.06f, 0.5f}, {0.85f, 0.85f, 0.9f, 1}},
    };
    const Look* look = &kLooks[0];
    for (const Look& l : kLooks)
        if (role.holds == l.name) look = &l;
    pl::GameObject& prop = pl::createPrimitive(look->shape, look->name, &hand);
    prop.transform().setLocalPosition({0, -0.12f, 0.08f});
    prop.transform().setLocalScale(look->scale);
    prop.getComponent<pl::MeshRenderer>()->material().color = look->color;
    prop.addComponent<pl::BoxCollider>(glm::vec3(1));
    auto& body = prop.addComponent<pl::Rigidbody>();
    body.setMass(0.3f);
    body.setKinematic(true);
    auto& behave = prop.addComponent<OtherObjectsBehave>();
    behave.autoRotate = &prop.addComponent<pl::AutoRotate>(role.holdSpin, glm::vec3(0, 1, 0));
    owner.anyObjParent = true;
    owner.anyObj = &behave;
}

}  // namespace

RagdollHandler& buildCharacterPrefab(const CharacterDesc& desc, const CharacterRole& role, pl::Transform& parent) {
    const FigureStyle style = styleOf(desc);
    Figure figure = buildFigure(&parent, style);
    pl::HumanoidRig& rig = figure.rig;
    pl::GameObject& root = *rig.skeleton.root;
    root.setName("Character");
    root.transform().setLocalPosition(desc.pose.position);
    root.transform().setLocalEulerAngles(desc.pose.rotation);

    auto& handler = root.addComponent<RagdollHandler>();
    for (pl::Rigidbody* body : rig.ragdollBodies()) handler.allPartRb.emplace_back(body);
    for (pl::Rigidbody* body : rig.ragdollBodies()) markPart(body->gameObject(), handler, role);
    rig.bone(pl::HumanBone::Head).setTag("Head");
    handler.animator = &rig.animator();
    handler.color = desc.deathTint;
    handler.animaitonInt = EnableAnim::FromName(desc.clip);
    handler.posToLookAt = &rig.bone(pl::HumanBone::Head).transform();

    pl::Transform& headBone = rig.bone(pl::HumanBone::Head).transform();
    FigureHead standard = figure.head;
    FigureHead apple = buildAppleHead(headBone, style, standard.body->mass());
    markHead(standard, handler, role);
    markHead(apple, handler, role);
    handler.PlayerHeads = {apple.object, standard.object};
    handler.headRb = standard.body;
    handler.HeadCollider = standard.collider;
    handler.appleHeadRb = apple.body;
    handler.appleHeadCollider = apple.collider;
    handler.Head = standard.head;
    handler.leftEye = standard.leftEye;
    handler.rightEye = standard.rightEye;
    handler.leftEyeSocket = standard.leftEyeSocket;
    handler.rightEyeSocket = standard.rightEyeSocket;
    // The torso carries the shirt: it shows the death tint best.
    pl::MeshRenderer* torso = rig.bone(pl::HumanBone::Chest).getComponent<pl::MeshRenderer>();
    handler.Body = torso;
    handler.AppleBodyRender = {torso, apple.head, apple.leftEyeSocket};

    auto& ik = root.addComponent<IK>();
    ik.stopik = role.stopik;
    handler.ik = &ik;
    if (!role.holds.empty()) buildHeldProp(role, rig.bone(pl::HumanBone::HandR).transform(), handler);
    return handler;
}

}  // namespace content
