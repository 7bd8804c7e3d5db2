/*
 * On the IK pass, hands the target's current position and the stored weight to the Animator beside
 * it; if either is missing, nothing is set.
 */
#include "platform/anim/LookAtTarget.h"

#include "platform/anim/Animator.h"
#include "platform/core/Transform.h"

namespace pl {

LookAtTarget::LookAtTarget(Transform* target, float weight) : target_(target), weight_(weight) {}

void LookAtTarget::OnAnimatorIK(int) {
    Animator* animator = getComponent<Animator>();
    Transform* target = target_.get();
    if (!animator || !target) return;
    animator->setLookAtWeight(weight_);
    animator->setLookAtPosition(target->position());
}

}  // namespace pl
