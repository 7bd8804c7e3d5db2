/*
 * Common last step of the contact handlers: the victim is put down first, and only then is the
 * level asked whether everyone is dead.
 */
#include "game/characters/KnockDown.h"

#include "game/characters/RagdollHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/HitAble.h"
#include "platform/core/Guard.h"

void KnockDownAndReport(RagdollHandler& victim) {
    // AfterUpButton ends in Die, which sets damaged, so a repeated contact skips the knock-down
    // and its sound but still runs the level check below.
    if (!victim.damaged) victim.AfterUpButton();
    PL_FAIL_NULL_ON(victim, GameManager::instance);
    GameManager& game = *GameManager::instance;
    PL_FAIL_NULL_ON(victim, game.levelManager, game.hitAble);
    PL_FAIL_NULL_ON(victim, game.levelManager->currentSpawnLevel);
    if (game.levelManager->currentSpawnLevel->CheckForAllDead(&victim)) game.hitAble->isAllDead = true;
}
