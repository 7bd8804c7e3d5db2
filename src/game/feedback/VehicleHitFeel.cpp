/*
 * Plays the final-blow effect the first time something on the bone layer touches this object,
 * passing the level's camera when there is one.
 */
#include "game/feedback/VehicleHitFeel.h"

#include "game/characters/Bone.h"
#include "game/feedback/HitFeel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "platform/physics/Collision.h"

void VehicleHitFeel::OnCollisionEnter(const pl::Collision& other) {
    // A contact made while HitFeel is missing does not use up the single play.
    if (played_ || other.layer != Bone::kLayer || !HitFeel::Instance) return;
    played_ = true;
    const GameManager* game = GameManager::instance.get();
    LevelData* level = game && game->levelManager ? game->levelManager->currentSpawnLevel.get() : nullptr;
    HitFeel::Instance->HitStop(HitFeel::kFullBlowImpulse);
    HitFeel::Instance->FinalBlow(level ? level->virtualCamera.get() : nullptr);
}
