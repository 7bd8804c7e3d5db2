/*
 * Aims again from the target's current position on each update, so a moving target is followed.
 */
#include "game/characters/LookAt.h"

#include "platform/core/Guard.h"

void LookAt::Update() {
    PL_FAIL_NULL(target);
    transform().lookAt(target->position());
}
