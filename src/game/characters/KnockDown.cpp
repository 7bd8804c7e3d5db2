/*
 * Turns a deadly contact into a death, a check for the level's end and the feel of the blow; a
 * victim already dead gets only the check.
 */
#include "game/characters/KnockDown.h"

#include "game/characters/RagdollHandler.h"
#include "game/feedback/HitFeel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/HitAble.h"
#include "platform/core/Guard.h"

void KnockDownAndReport(RagdollHandler& victim) {
    // Read before AfterUpButton, which marks the victim dead.
    const bool wasAlive = !victim.damaged;
    if (wasAlive) victim.AfterUpButton();
    PL_FAIL_NULL_ON(victim, GameManager::instance);
    GameManager& game = *GameManager::instance;
    PL_FAIL_NULL_ON(victim, game.levelManager, game.hitAble);
    PL_FAIL_NULL_ON(victim, game.levelManager->currentSpawnLevel);
    LevelData& level = *game.levelManager->currentSpawnLevel;
    const bool last = level.CheckForAllDead(&victim);
    if (last) game.hitAble->isAllDead = true;
    if (!HitFeel::Instance || !wasAlive) return;
    // The hold comes first: FinalBlow then finds it pending and keeps game time at 0.
    HitFeel::Instance->HitStop(0);
    if (last) HitFeel::Instance->FinalBlow(level.virtualCamera.get());
}
