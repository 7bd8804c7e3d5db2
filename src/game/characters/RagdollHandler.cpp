/*
 * Takes a character from its idle animation to a dead ragdoll. Start triggers the idle through the
 * controller shared by the GameManager, then picks the look, which decides the renderers and head
 * parts that later steps use. A knock-down runs from AfterUpButton through
 * RagdollRigidbodies(false) to Die, where damaged is set. That flag is what Bone waits for before
 * its collisions count, and what keeps later calls from changing the bodies again.
 */
#include "game/characters/RagdollHandler.h"

#include "game/characters/Bone.h"
#include "game/characters/EnableAnim.h"
#include "game/characters/OtherObjectsBehave.h"
#include "game/feedback/SoundManager.h"
#include "game/flow/GameConstants.h"
#include "game/flow/GameManager.h"
#include "game/punch/PunchHandler.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"

void RagdollHandler::Start() {
    AnimationPlay();
    Init();
}

void RagdollHandler::AnimationPlay() {
    PL_FAIL_NULL(animator, GameManager::instance);
    PL_FAIL_NULL(GameManager::instance->playerAnimationController);
    GameManager::instance->playerAnimationController->Play(animaitonInt, *animator);
}

void RagdollHandler::Init() {
    PL_FAIL_NULL(PlayerHeads);
    const bool apple = AdsManager::RemoteSettings().ShowAppleCharacter;
    PlayerHeads[0]->setActive(apple);
    PlayerHeads[1]->setActive(!apple);
    if (!apple) return;
    // The shared fields now point at the apple parts, so OnHeadShot and the tinting in Die need no
    // case of their own. rightEyeSocket has no apple counterpart and keeps its scene value.
    Body = AppleBodyRender[0];
    Head = AppleBodyRender[1];
    leftEyeSocket = AppleBodyRender[2];
    headRb = appleHeadRb;
    HeadCollider = appleHeadCollider;
}

void RagdollHandler::Reset() {
    PL_FAIL_NULL(animator);
    animator->setEnabled(true);
}

void RagdollHandler::AfterUpButton() {
    PL_FAIL_NULL(animator, SoundManager::Instance);
    // Goes off before the bodies are released, since a running animator would keep writing its
    // pose over the physics.
    animator->setEnabled(false);
    RagdollRigidbodies(false);
    SoundManager::Instance->PlayOnShot(SoundType::Hit, 1);
}

void RagdollHandler::AfterExplosion() {
    // Has to come first: the bodies are kinematic until then and would ignore the impulses below.
    AfterUpButton();
    PL_FAIL_COND(allPartRb.empty());
    PL_FAIL_NULL(allPartRb, GameManager::instance);
    PL_FAIL_NULL(GameManager::instance->punchHandler);
    PL_FAIL_NULL(GameManager::instance->punchHandler->hand);
    pl::Rigidbody& core = *allPartRb[0];
    // With a level hand and an upright character, the 50 forward and 60 up combine to about 78
    // N·s, all on entry 0.
    core.addForce(GameManager::instance->punchHandler->hand->forward() * 50.f, pl::ForceMode::Impulse);
    core.addForce(transform().up() * 60.f, pl::ForceMode::Impulse);
}

void RagdollHandler::OnHeadShot() {
    PL_FAIL_NULL(HeadCollider, headRb);
    HeadCollider->setEnabled(true);
    headRb->setKinematic(false);
}

void RagdollHandler::KillByOtherThings() {
    // Unlike KnockDownAndReport, this does not ask the level whether everyone is dead.
    if (!damaged) AfterUpButton();
}

void RagdollHandler::RagdollRigidbodies(bool setKinamatic) {
    PL_FAIL_NULL(allPartRb);
    // damaged is still false on the first knock-down, because Die sets it only afterwards; that is
    // why the bodies get released. On a dead character this loop is skipped, so passing true no
    // longer freezes it.
    if (!damaged)
        for (auto& rb : allPartRb) rb->setKinematic(setKinamatic);
    if (!setKinamatic) Die();
}

void RagdollHandler::Die() {
    // The checks stand ahead of the first change, so a missing renderer cannot leave the character
    // half tinted.
    PL_FAIL_NULL(Head, Body, leftEyeSocket, rightEyeSocket);
    if (!AdsManager::RemoteSettings().ShowAppleCharacter) PL_FAIL_NULL(leftEye, rightEye);
    if (anyObjParent) PL_FAIL_NULL(anyObj);
    damaged = true;
    auto tint = [this](pl::MeshRenderer& r) {
        for (pl::Material& m : r.materials()) m.color = color;
    };
    auto blind = [this](pl::Material& eye) {
        // With the texture gone the eye shows the plain tint instead of the picture multiplied by
        // it.
        eye.mainTexture.reset();
        eye.color = color;
    };
    if (AdsManager::RemoteSettings().ShowAppleCharacter) {
        // The apple head has its eyes in its second material slot, so Head needs at least two
        // materials in that look.
        blind(Head->material(1));
    } else {
        blind(leftEye->material());
        blind(rightEye->material());
    }
    tint(*Head);
    tint(*Body);
    tint(*leftEyeSocket);
    tint(*rightEyeSocket);
    if (anyObjParent) anyObj->DroneBehave();
    // A scene motion left running would go on moving the fallen character.
    if (tweenAnimation) pl::destroy(tweenAnimation.get());
    if (OnDie.listenerCount() > 0) OnDie.invoke();
}

void RagdollHandler::enableRagdoll() {
    PL_FAIL_NULL(allPartRb);
    for (auto& rb : allPartRb) rb->setKinematic(false);
}

void RagdollHandler::AssignBones() {
    PL_FAIL_NULL(allPartRb);
    // A new Bone has no Parent yet, and its collisions have no effect until one is assigned.
    for (auto& rb : allPartRb) rb->gameObject().addComponent<Bone>();
}

pl::Routine RagdollHandler::DisAbleRigidbody() {
    co_await GameConstants::_rigidDisableWait();
    pl::Log::line("disabled");
    // Checked after the wait, because the parts may have changed during those seconds.
    PL_CO_FAIL_NULL(allPartRb);
    for (auto& rb : allPartRb) rb->setKinematic(true);
}

void RagdollHandler::OnAnimatorIK(int) {
    if (!animator) return;
    if (!isIkOn) {
        animator->setLookAtWeight(0);
        return;
    }
    // With IK on but no target, neither the weight nor the position is touched.
    if (target) {
        animator->setLookAtWeight(1);
        animator->setLookAtPosition(target->position());
    }
}
