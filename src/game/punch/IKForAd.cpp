/*
 * Makes a watching figure look at the punch arm, with a tween raising weightValue while the
 * animator's IK callback passes it on.
 */
#include "game/punch/IKForAd.h"

#include "game/flow/GameManager.h"
#include "game/punch/IK.h"
#include "game/punch/PunchHandler.h"
#include "platform/anim/Animator.h"
#include "platform/core/Guard.h"
#include "platform/core/Transform.h"
#include "platform/core/Tween.h"

void IKForAd::Start() {
    anim = getComponent<pl::Animator>();
    if (!stopik) startRoutine(ResetTarget(0));
}

void IKForAd::SetWeightValue(float value, float from) {
    weightValue = from;
    pl::Tween::value(
        *this, [this] { return weightValue; }, [this](float w) { weightValue = w; }, value, IK::kFadeSeconds);
}

pl::Routine IKForAd::ResetTarget(float /*value: one frame whatever the number*/) {
    PL_CO_FAIL_NULL(GameManager::instance);
    PL_CO_FAIL_NULL(GameManager::instance->punchHandler);
    // Assigned before the fade, so if the scene has no punch handler the routine ends with the
    // weight untouched.
    target = GameManager::instance->punchHandler->arm;
    SetWeightValue(1, 0);
    co_await pl::Wait::frame();
}

void IKForAd::OnAnimatorIK(int) {
    // Without hands to drive, a missing target ends the whole pass.
    if (!anim || !target) return;
    anim->setLookAtWeight(weightValue);
    anim->setLookAtPosition(target->position());
}
