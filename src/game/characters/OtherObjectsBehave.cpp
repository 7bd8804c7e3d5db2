/*
 * Hands a prop's body over to physics and, if the prop is armed, turns its contacts with body
 * parts into knock-downs. Releasing and arming are separate: neither release method touches
 * Hitted.
 */
#include "game/characters/OtherObjectsBehave.h"

#include "game/characters/Bone.h"
#include "game/characters/KnockDown.h"
#include "game/characters/RagdollHandler.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collision.h"

void OtherObjectsBehave::Start() { rb = getComponent<pl::Rigidbody>(); }

void OtherObjectsBehave::SetKinamatic() {
    PL_FAIL_NULL(rb);
    rb->setKinematic(false);
}

void OtherObjectsBehave::DroneBehave() {
    PL_FAIL_NULL(rb);
    rb->setKinematic(false);
    // A spin left running would keep turning the object while physics moves it.
    if (autoRotate) autoRotate->setEnabled(false);
}

void OtherObjectsBehave::ResetRotation() { transform().setLocalEulerAngles({0, 0, 0}); }

void OtherObjectsBehave::OnCollisionEnter(const pl::Collision& other) {
    if (!Hitted || other.layer != Bone::kLayer) return;
    // Layer 6 is taken as proof that a Bone is present; only its Parent is checked.
    const pl::Ref<RagdollHandler> victim = other.gameObject->getComponent<Bone>()->Parent;
    PL_FAIL_NULL(victim);
    KnockDownAndReport(*victim);
}
