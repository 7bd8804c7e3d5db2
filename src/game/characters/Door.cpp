#include "game/characters/Door.h"

#include "game/characters/Bone.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collision.h"

void Door::AnimationEnable() {
    PL_FAIL_NULL(anim);
    anim->play();
}

void Door::OnCollisionEnter(const pl::Collision& other) {
    if (other.layer != Bone::kLayer) return;
    PL_FAIL_NULL(anim);
    anim->play();
}
