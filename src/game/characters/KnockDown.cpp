#include "game/characters/KnockDown.h"

#include "game/characters/RagdollHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/HitAble.h"

void KnockDownAndReport(RagdollHandler& victim) {
    if (!victim.damaged) victim.AfterUpButton();
    GameManager& game = *GameManager::instance;
    if (game.levelManager->currentSpawnLevel->CheckForAllDead(&victim)) game.hitAble->isAllDead = true;
}
