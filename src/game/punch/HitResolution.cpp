/*
 * Turns the last aiming state held in HitAble into the effects of one punch. OnHandReachTarget
 * first punches the aimed character, if a body part is set, then reacts to the struck object by
 * its tag and last raises dust by its layer. Directions come from the fist's forward axis, and the
 * arm and level are reached through GameManager, so sceneSet has to pass before the helpers that
 * read them run.
 */
#include "game/punch/HitResolution.h"

#include "game/characters/Barrel.h"
#include "game/characters/BoxParentRef.h"
#include "game/characters/Boxes.h"
#include "game/characters/Door.h"
#include "game/characters/RagdollHandler.h"
#include "game/characters/killPlayer.h"
#include "game/feedback/HitFeel.h"
#include "game/feedback/ParticleManager.h"
#include "game/feedback/SoundManager.h"
#include "game/feedback/Vibrations.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/HitAble.h"
#include "game/punch/PunchHandler.h"
#include "platform/core/Guard.h"

namespace {

glm::vec3 punchDirection() { return GameManager::instance->punchHandler->hand->forward(); }

LevelData& currentLevel() { return *GameManager::instance->levelManager->currentSpawnLevel; }

void spawnAt(ParticleType type, const glm::vec3& at) {
    PL_FAIL_COND_MSG(!ParticleManager::Instance, "HitResolution: ParticleManager::Instance is null");
    ParticleManager::Instance->spawnParticles(type, at, glm::vec3(0), nullptr, false, false);
}

// What the resolution reads of the scene: the arm's fist and the current level.
bool sceneSet(HitAble& h) {
    // Three steps, since each one reads through pointers the step before has checked.
    PL_FAIL_NULL_ON_V(h, false, GameManager::instance, SoundManager::Instance);
    PL_FAIL_NULL_ON_V(h, false, GameManager::instance->punchHandler, GameManager::instance->levelManager);
    PL_FAIL_NULL_ON_V(h, false, GameManager::instance->punchHandler->hand,
                      GameManager::instance->levelManager->currentSpawnLevel);
    return true;
}

// The component is optional: a struck object without a killPlayer is left as it is.
void armIfHazard(pl::GameObject& struck) {
    if (auto* hazard = struck.getComponent<killPlayer>()) hazard->Hitted = true;
}

// A scene without the feel (a test's) plays without it.
void feelHit(float impulse, bool last) {
    if (!HitFeel::Instance) return;
    HitFeel::Instance->HitStop(impulse);
    if (last) HitFeel::Instance->FinalBlow(currentLevel().virtualCamera.get());
}

constexpr float kHeadShotWeight = 1.5f;  ///< a blow to the head lands harder
constexpr float kDeadBodyWeight = 0.5f;  ///< a body already down gives less

}  // namespace

void HitResolution::OnHandReachTarget(HitAble& h) {
    if (!sceneSet(h)) return;
    if (h.playerrb) punch(h);
    if (!h.hit.transform) return;
    pl::GameObject& struck = h.hit.transform->gameObject();
    SoundManager& sound = *SoundManager::Instance;
    if (struck.compareTag("Ball")) {
        sound.PlayOnShot(SoundType::GroundHit, 1);
        h.rb = h.hit.rigidbody;
        // The ball is made dynamic before the push, since a kinematic body does not respond to
        // impulses.
        h.rb->setKinematic(false);
        h.rb->addForce(punchDirection() * kBallImpulse, pl::ForceMode::Impulse);
        armIfHazard(struck);
    } else if (struck.compareTag("Box")) {
        sound.PlayOnShot(SoundType::GroundHit, 1);
        struck.getComponent<BoxParentRef>()->parent->AllBoxesBreak();
    } else if (struck.compareTag("Door")) {
        sound.PlayOnShot(SoundType::GroundHit, 1);
        struck.getComponent<Door>()->AnimationEnable();
    } else if (struck.compareTag("Olympic")) {
        sound.PlayOnShot(SoundType::GroundHit, 1);
        armIfHazard(struck);
        currentLevel().HitOlympicRings(punchDirection());
    } else if (struck.compareTag("Bomb")) {
        sound.PlayOnShot(SoundType::ExplosionSound, 1);
        struck.getComponent<Barrel>()->PlaceBrokenParts(punchDirection());
        for (auto& character : currentLevel().ragdollHandler) character->AfterExplosion();
        // A bomb ends the level whatever the number of characters, without asking CheckForAllDead.
        h.isAllDead = true;
        feelHit(HitFeel::kFullBlowImpulse, true);
    }
    // Outside the tag chain, so a box or door on the dust layer raises dust as well.
    if (struck.layer() == kDustLayer) spawnAt(ParticleType::HitDust, h.hitPos);
}

void HitResolution::punch(HitAble& h) {
    // Checks the scene again because this method can also be called on its own.
    if (!h.ragdollHandler || !sceneSet(h)) return;
    PL_FAIL_NULL_ON(h, h.playerrb);
    GameManager& game = *GameManager::instance;
    LevelData& level = currentLevel();
    RagdollHandler& enemy = *h.ragdollHandler;
    // Weighs only the feedback passed to feelHit; the push below uses forceApply unscaled. With
    // forceApply 40, a head shot on a standing character gives 40 * 1.5 = 60 and a body blow on a
    // downed one 40 * 0.5 = 20. The damaged flag is read here, before the knock-down steps run.
    const float blow = h.forceApply * (h.headShot ? kHeadShotWeight : 1) * (enemy.damaged ? kDeadBodyWeight : 1);
    if (!enemy.damaged) {
        h.startRoutine(level.IKTrunOn(h.ragdollHandler));
        enemy.AfterUpButton();
        spawnAt(ParticleType::PunchHit, h.hitPos);
        game.ShakeCam();
        Vibrations::Vibrate(50);
    }
    if (h.headShot) enemy.OnHeadShot();
    h.isAllDead = level.CheckForAllDead(&enemy);
    feelHit(blow, h.isAllDead);
    h.playerrb->addForce(punchDirection() * h.forceApply, pl::ForceMode::Impulse);
    if (!h.isAllDead && level.hitNextPlayer) level.PlayerPostion(0.5f);
    game.punchHandler->ResetScale(true, PunchHandler::kHoldTime);
}
