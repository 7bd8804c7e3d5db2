/*
 * Knocks down the characters it touches while Hitted is set, and lets a falling body set that flag
 * on baseball levels. Bone makes that call for objects tagged "Ball", so one fallen character can
 * start a chain.
 */
#include "game/characters/killPlayer.h"

#include "game/characters/Bone.h"
#include "game/characters/KnockDown.h"
#include "game/characters/RagdollHandler.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collision.h"

void killPlayer::Start() { rb = getComponent<pl::Rigidbody>(); }

void killPlayer::OnRagdollHitFirst() {
    if (!baseballLvl) return;
    // Set ahead of the body check, so the hazard is armed even when it has no rigidbody to
    // release.
    Hitted = true;
    PL_FAIL_NULL(rb);
    rb->setKinematic(false);
}

void killPlayer::OnCollisionEnter(const pl::Collision& other) {
    if (!Hitted || other.layer != Bone::kLayer) return;
    ragdollHandler = other.gameObject->getComponent<Bone>()->Parent;
    PL_FAIL_NULL(ragdollHandler);
    KnockDownAndReport(*ragdollHandler);
}
