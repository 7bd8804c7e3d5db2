#include "game/characters/Door.h"

#include "game/characters/Bone.h"
#include "platform/physics/Collision.h"

void Door::AnimationEnable() { anim->play(); }

void Door::OnCollisionEnter(const pl::Collision& other) {
    if (other.layer == Bone::kLayer) anim->play();
}
