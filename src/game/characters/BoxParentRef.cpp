#include "game/characters/BoxParentRef.h"

#include "game/characters/Boxes.h"

void BoxParentRef::Start() { rb = getComponent<pl::Rigidbody>(); }

void BoxParentRef::OnHit() { rb->setKinematic(false); }

void BoxParentRef::OnHitCrateReaction() { OnHit(); }

void BoxParentRef::BoxesReactionOnHit() { OnHit(); }
