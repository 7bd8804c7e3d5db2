/*
 * Sorts the collisions of one body part: a contact on layer 6 can spread the knock-down to another
 * character, while crates, balls, props and barrels are handed to their own components. All of it
 * waits until the part's own character is marked damaged. Start looks up the rigidbody that
 * AfterDamage and force push.
 */
#include "game/characters/Bone.h"

#include "game/characters/Barrel.h"
#include "game/characters/BoxParentRef.h"
#include "game/characters/KnockDown.h"
#include "game/characters/OtherObjectsBehave.h"
#include "game/characters/RagdollHandler.h"
#include "game/characters/killPlayer.h"
#include "game/flow/GameManager.h"
#include "game/punch/PunchHandler.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Guard.h"
#include "platform/physics/Collision.h"

void Bone::Start() { rb = getComponent<pl::Rigidbody>(); }

void Bone::OnCollisionEnter(const pl::Collision& other) {
    if (!isCollisionOn) return;
    PL_FAIL_NULL(Parent);
    if (!Parent->damaged) return;
    // AfterDamage reads the other object's Bone and its Parent without a check, so everything on
    // layer 6 must carry a Bone with its Parent set.
    if ((AdsManager::RemoteSettings().MultiHit || seekhLevel) && other.layer == kLayer) AfterDamage(*other.gameObject);
    if (!OnHitOthersEffect) return;
    if (other.compareTag("Box")) other.gameObject->getComponent<BoxParentRef>()->OnHit();
    if (other.compareTag("Ball"))
        if (auto* hazard = other.gameObject->getComponent<killPlayer>()) hazard->OnRagdollHitFirst();
    // This test and the next do not exclude the tag tests above, so an object with several of
    // these components reacts through each.
    if (auto* prop = other.gameObject->getComponent<OtherObjectsBehave>()) prop->SetKinamatic();
    if (auto* barrel = other.gameObject->getComponent<Barrel>()) barrel->SetKinamatic();
}

void Bone::AfterDamage(pl::GameObject& other) {
    PL_FAIL_NULL(rb, GameManager::instance);
    PL_FAIL_NULL(GameManager::instance->punchHandler);
    PL_FAIL_NULL(GameManager::instance->punchHandler->hand);
    RagdollHandler& victim = *other.getComponent<Bone>()->Parent;
    // The impulse goes to this part, not to the victim: 5 N·s gives a 1 kg body 5 m/s along the
    // punching hand. It is applied again on later contacts, even when the victim is already down.
    rb->addForce(GameManager::instance->punchHandler->hand->forward() * 5.f, pl::ForceMode::Impulse);
    KnockDownAndReport(victim);
}

void Bone::force() {
    PL_FAIL_NULL(rb);
    rb->addForce(transform().up() * -500.f, pl::ForceMode::Force);
}
