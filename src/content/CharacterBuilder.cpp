/*
 * Turns a character spec into a posed humanoid under the given parent, wired for its ragdoll.
 * buildHumanoid() supplies bodies, colliders and animator; the rest marks the parts for the aim
 * and passes them to the RagdollHandler that is returned.
 */
#include "content/CharacterBuilder.h"

#include "game/characters/RagdollHandler.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidRig.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace content {

RagdollHandler& buildCharacter(const CharacterSpec& spec, pl::Transform& parent) {
    pl::GameObject& root = pl::GameObject::create("Character", &parent);
    root.transform().setLocalPosition(spec.pose.position);
    root.transform().setLocalEulerAngles(spec.pose.rotation);
    pl::HumanoidLook look;
    look.skin = spec.skin;
    look.shirt = spec.shirt;
    look.pants = spec.pants;
    look.shoes = spec.shoes;
    pl::HumanoidRig rig = pl::buildHumanoid(&root.transform(), look);
    // A bone's collider may be null, and such a bone is left on the layer it has.
    for (size_t i = 0; i < pl::kHumanBoneCount; ++i)
        if (rig.colliders[i]) rig.colliders[i]->gameObject().setLayer(kCharacterLayer);
    rig.bone(pl::HumanBone::Head).setTag("Head");
    // The head's own object gets the layer and tag in addition to the Head bone.
    rig.head.object->setLayer(kCharacterLayer);
    rig.head.object->setTag("Head");

    auto& handler = root.addComponent<RagdollHandler>();
    for (pl::Rigidbody* body : rig.ragdollBodies()) handler.allPartRb.emplace_back(body);
    handler.animator = &rig.animator();
    handler.headRb = rig.head.body;
    handler.HeadCollider = rig.head.collider;
    handler.color = spec.deathTint;
    // Starts the idle clip by firing the trigger that the spec names.
    rig.animator().setTrigger(spec.clip);
    return handler;
}

}  // namespace content
