#include "game/characters/RagdollHandler.h"

#include "game/flow/GameManager.h"
#include "game/punch/PunchHandler.h"

void RagdollHandler::Reset() { animator->setEnabled(true); }

void RagdollHandler::AfterUpButton() {
    animator->setEnabled(false);
    RagdollRigidbodies(false);
}

void RagdollHandler::AfterExplosion() {
    AfterUpButton();
    const glm::vec3 punch = GameManager::instance->punchHandler->hand->forward();
    allPartRb[0]->addForce(punch * 50.f, pl::ForceMode::Impulse);
    allPartRb[0]->addForce(transform().up() * 60.f, pl::ForceMode::Impulse);
}

void RagdollHandler::OnHeadShot() {
    HeadCollider->setEnabled(true);
    headRb->setKinematic(false);
}

void RagdollHandler::RagdollRigidbodies(bool setKinamatic) {
    if (!damaged)
        for (auto& rb : allPartRb) rb->setKinematic(setKinamatic);
    if (!setKinamatic) Die();
}

void RagdollHandler::Die() { damaged = true; }
