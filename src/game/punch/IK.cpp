/*
 * Feeds look and hand goals to the animator from its IK callback. Start launches ResetTarget
 * unless stopik is set, which tweens weightValue and then supplies the target. The callback reads
 * both fields afresh on each pass, so the tween needs no contact with the animator.
 */
#include "game/punch/IK.h"

#include "game/flow/GameManager.h"
#include "game/punch/PunchHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/Guard.h"
#include "platform/core/Transform.h"
#include "platform/core/Tween.h"

void IK::Start() {
    anim = getComponent<pl::Animator>();
    if (!stopik) startRoutine(ResetTarget(0));
}

void IK::SetWeightValue(float value, float from) {
    weightValue = from;
    pl::Tween::value(
        *this, [this] { return weightValue; }, [this](float w) { weightValue = w; }, value, kFadeSeconds);
}

pl::Routine IK::ResetTarget(float /*value: one frame whatever the number*/) {
    // The fade starts a frame before the arm is assigned; while target is empty, OnAnimatorIK
    // sends no look values.
    SetWeightValue(1, 0);
    co_await pl::Wait::frame();
    PL_CO_FAIL_NULL(GameManager::instance);
    PL_CO_FAIL_NULL(GameManager::instance->punchHandler);
    target = GameManager::instance->punchHandler->arm;
}

void IK::OnAnimatorIK(int) {
    // HandIK uses anim unchecked and relies on this return.
    if (!anim) return;
    if (target) {
        anim->setLookAtWeight(weightValue);
        anim->setLookAtPosition(target->position());
    }
    HandIK();
}

void IK::HandIK() {
    auto drive = [this](pl::IKGoal goal, bool on, const pl::Ref<pl::Transform>& to, float weight) {
        if (!on || !to) return;
        anim->setIKPosition(goal, to->position());
        if (followRotation) anim->setIKRotation(goal, to->rotation());
        anim->setIKPositionWeight(goal, weight);
        anim->setIKRotationWeight(goal, weight);
    };
    drive(pl::IKGoal::LeftHand, isLeftHandIK, leftHandTarget, leftHandWeight);
    drive(pl::IKGoal::RightHand, isRightHandIK, rightHandTarget, rightHandWeight);
}
