#include "game/characters/RagdollHandler.h"

void RagdollHandler::Reset() { animator->setEnabled(true); }

void RagdollHandler::AfterUpButton() {
    animator->setEnabled(false);
    RagdollRigidbodies(false);
}

void RagdollHandler::RagdollRigidbodies(bool setKinamatic) {
    if (!damaged)
        for (auto& rb : allPartRb) rb->setKinematic(setKinamatic);
    if (!setKinamatic) Die();
}

void RagdollHandler::Die() { damaged = true; }
