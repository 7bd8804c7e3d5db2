/*
 * Turns a level's character description, its role and a seed into a figure wired to a
 * RagdollHandler. The style is settled first and the figure built from it; the handler is then
 * given the rig's bodies, the renderers and two heads, the figure's own and an apple added to the
 * same bone. Bones on the ragdoll parts and on both heads point back to that one handler, and its
 * OnDie event knocks out both faces. The IK and any held prop are attached last and are also
 * registered with the handler.
 */
#include "content/prefabs/CharacterPrefab.h"

#include <array>

#include "content/figures/Figure.h"
#include "content/figures/FigureFace.h"
#include "content/figures/FigureVariety.h"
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

/// The seed's style, wearing the colours the level gives (a team's shirts): a colour left at its default
/// is the seed's to choose.
FigureStyle styleOf(const CharacterDesc& desc, uint32_t seed) {
    FigureStyle style = pickFigureStyle(seed);
    const CharacterColors plain;
    const auto given = [](const glm::vec4& level, const glm::vec4& standard, glm::vec4& out) {
        // An exact comparison is enough, because a colour the level leaves alone holds the very
        // same constant as `plain`.
        if (level != standard) out = level;
    };
    given(desc.skin, plain.skin, style.colors.skin);
    given(desc.shirt, plain.shirt, style.colors.shirt);
    given(desc.pants, plain.pants, style.colors.pants);
    given(desc.shoes, plain.shoes, style.colors.shoes);
    // The seed's socket colour was derived from the seed's skin, so a skin given by the level
    // needs a new one. The factors match those in pickFigureStyle() and should change together
    // with them.
    if (desc.skin != plain.skin) style.colors.eyeSocket = desc.skin * glm::vec4(0.88f, 0.8f, 0.8f, 1);
    return style;
}

/// The apple look's head draws its eyes as its second material, which death strips like the eyes. An
/// apple wears no hair, cap or glasses.
FigureHead buildAppleHead(pl::Transform& headBone, FigureStyle style, float mass, uint32_t seed) {
    // The style is a copy, so these changes do not reach the standard head or the body.
    style.colors.skin = kAppleRed;
    style.colors.eyeSocket = kAppleRed * 0.8f;
    style.headShape = HeadShape::Round;
    style.hair = HairStyle::Bald;
    style.accessory = Accessory::None;
    FigureHead head = buildFigureHead(headBone, style, mass, "AppleHead", seed);
    // This has to be a reference: adding to a copy would leave the renderer with its skin material
    // alone.
    std::vector<pl::Material>& materials = head.head->materials();
    materials.push_back(head.leftEye->material());
    return head;
}

// Used for the ragdoll's parts and for both head looks, so that a Bone found on whichever part was
// hit leads to the same handler and carries the same role settings.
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
    // The phone is also what an unmatched name would get. CharacterRole accepts the three names
    // below or an empty one, and the caller skips this function when the name is empty.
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
    // The flag and the reference are set together, here alone, so a character without a prop keeps
    // the handler's defaults for both.
    owner.anyObjParent = true;
    owner.anyObj = &behave;
}

}  // namespace

RagdollHandler& buildCharacterPrefab(const CharacterDesc& desc, const CharacterRole& role, uint32_t seed,
                                     pl::Transform& parent) {
    const FigureStyle style = styleOf(desc, seed);
    Figure figure = buildFigure(&parent, style, seed);
    pl::HumanoidRig& rig = figure.rig;
    pl::GameObject& root = *rig.skeleton.root;
    root.setName("Character");
    root.transform().setLocalPosition(desc.pose.position);
    root.transform().setLocalEulerAngles(desc.pose.rotation);

    auto& handler = root.addComponent<RagdollHandler>();
    // This runs over the rig's bodies and not the two head looks, whose bodies are handed over
    // separately as headRb and appleHeadRb.
    for (pl::Rigidbody* body : rig.ragdollBodies()) handler.allPartRb.emplace_back(body);
    for (pl::Rigidbody* body : rig.ragdollBodies()) markPart(body->gameObject(), handler, role);
    rig.bone(pl::HumanBone::Head).setTag("Head");
    handler.animator = &rig.animator();
    handler.color = desc.deathTint;
    handler.animaitonInt = EnableAnim::FromName(desc.clip);
    handler.posToLookAt = &rig.bone(pl::HumanBone::Head).transform();

    pl::Transform& headBone = rig.bone(pl::HumanBone::Head).transform();
    FigureHead standard = figure.head;
    // The apple takes its mass from the standard head's body, so either look weighs the same once
    // it is freed.
    FigureHead apple = buildAppleHead(headBone, style, standard.body->mass(), seed);
    markHead(standard, handler, role);
    markHead(apple, handler, role);
    // The apple is at index 0 and the standard head at index 1. The single-head fields that
    // follow, such as Head and leftEye, refer to the standard one, and the apple has fields of its
    // own.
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
    // The torso is shared by both looks, so it appears here as well as in Body.
    handler.AppleBodyRender = {torso, apple.head, apple.leftEyeSocket};

    // The crosses come over the death tint: the handler tints first, then tells its listeners.
    handler.OnDie.addListener([faces = std::array{standard.face, apple.face}] {
        // The faces are captured by value because `standard` and `apple` end with this function,
        // while the listener runs later. Both are knocked out, so the crosses are right whichever
        // head is showing, and a face that no longer exists is passed over.
        for (const auto& face : faces)
            if (face) face->knockOut();
    });

    auto& ik = root.addComponent<IK>();
    ik.stopik = role.stopik;
    handler.ik = &ik;
    // The handler must exist by now, since the prop is recorded on it. The prop hangs on the right
    // hand's bone and so follows the arm while it is held.
    if (!role.holds.empty()) buildHeldProp(role, rig.bone(pl::HumanBone::HandR).transform(), handler);
    return handler;
}

}  // namespace content
