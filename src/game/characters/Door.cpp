#include "game/characters/Door.h"

#include "game/characters/Bone.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collision.h"

// A body resting in the doorway touches the leaf again and again: only a swing that has ended starts anew.
void Door::AnimationEnable() {
    PL_FAIL_NULL(anim);
    if (!anim->isPlaying()) anim->play();
}

void Door::OnCollisionEnter(const pl::Collision& other) {
    if (other.layer == Bone::kLayer) AnimationEnable();
}
