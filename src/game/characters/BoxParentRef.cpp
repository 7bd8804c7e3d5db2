/*
 * Frees a single crate by clearing the kinematic flag on the body found in Start; the three hit
 * methods act alike, and repeating them changes nothing.
 */
#include "game/characters/BoxParentRef.h"

#include "game/characters/Boxes.h"
#include "platform/core/Guard.h"

void BoxParentRef::Start() { rb = getComponent<pl::Rigidbody>(); }

void BoxParentRef::OnHit() {
    PL_FAIL_NULL(rb);
    rb->setKinematic(false);
}

void BoxParentRef::OnHitCrateReaction() { OnHit(); }

void BoxParentRef::BoxesReactionOnHit() { OnHit(); }
