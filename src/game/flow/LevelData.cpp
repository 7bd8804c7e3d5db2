/*
 * Carries one level from its reset to its last death. Reset and Init prepare the characters,
 * background sound and camera; after that CheckForAllDead takes each dead character out of
 * ragdollHandler. That list is the shared state: the other methods treat its entries as the living
 * and its front as the next one to face the player, so the order of entries matters.
 */
#include "game/flow/LevelData.h"

#include <algorithm>

#include "game/characters/RagdollHandler.h"
#include "game/feedback/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/punch/IK.h"
#include "monetization/ads/AdsManager.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Tween.h"

void LevelData::Reset() {
    PL_FAIL_NULL(SoundManager::Instance);
    SoundManager::Instance->StopBG();
    Init();
}

void LevelData::Init() {
    PL_FAIL_NULL(ragdollHandler, virtualCamera, SoundManager::Instance);
    // Init and the queue moves call front() on these lists, which is undefined on an empty one.
    if (hitNextPlayer) PL_FAIL_COND(ragdollHandler.empty() || PlayerPositioning.empty());
    if (hitNextPlayer) PL_FAIL_NULL(PlayerPositioning);
    if (havingOtherHeads) PL_FAIL_COND(otherTwoHeads.size() < 2);
    if (havingOtherHeads) PL_FAIL_NULL(otherTwoHeads);
    for (auto& c : ragdollHandler) {
        c->ik->SetWeightValue(1, 0);
        c->Reset();
    }
    // Each background replaces the one before, so the last of these flags plays.
    if (isTraffic) SoundManager::Instance->PlayBG(SoundType::Traffic, 1);
    if (Discolevel) SoundManager::Instance->PlayBG(SoundType::Disco, 0.3f);
    if (hitNextPlayer) {
        ragdollHandler.front()->transform().setPosition(PlayerPositioning.front()->position());
        pl::Log::line("PlayerPositioning");
    }
    if (isGuitar) SoundManager::Instance->PlayBG(SoundType::Guitar, 0.3f);
    // A level without a sound of its own is not silent between punches.
    if (!isTraffic && !Discolevel && !isGuitar) SoundManager::Instance->PlayBG(SoundType::BG, kAmbientVolume);
    virtualCamera->farClipPlane = 120;
    // The main camera takes the new level's pose now, so the arm's rest pose is measured against it.
    virtualCamera->apply();
    if (havingOtherHeads) {
        const bool apple = AdsManager::RemoteSettings().ShowAppleCharacter;
        otherTwoHeads[0]->setActive(apple);
        otherTwoHeads[1]->setActive(!apple);
    }
}

// A character that is no longer listed skips the whole death branch, so reporting it twice neither
// counts a second death nor invokes the event again. The result depends only on whether the list
// is empty.
bool LevelData::CheckForAllDead(RagdollHandler* enemy) {
    PL_FAIL_NULL_V(false, GameManager::instance, Cars);
    if (havingOtherHeads) PL_FAIL_NULL_V(false, ragdollHandler);
    const auto listed = std::find(ragdollHandler.begin(), ragdollHandler.end(), enemy);
    if (listed != ragdollHandler.end()) {
        // Must come before the erase: the front may be the dying character itself, and after the
        // last death there is no front to take the colour from.
        if (havingOtherHeads) tintExtraHeads(ragdollHandler.front()->color);
        if (AnimPlayersDel) {
            pl::Log::line("enemydestroy");
            pl::destroy(&enemy->gameObject(), 1);
        }
        ragdollHandler.erase(listed);
        if (ragdollHandler.empty() && OnAllPlayerKill.listenerCount() > 0) OnAllPlayerKill.invoke();
        // Each death uses up one spot, so a queue level needs at least as many spots as deaths.
        // After the first death the former second spot is the front, and PlayerPostion sends the
        // next character there.
        if (hitNextPlayer) PlayerPositioning.erase(PlayerPositioning.begin());
        ++counter;
        if (isGraveOn) pl::destroy(&enemy->gameObject(), 0.5f);
        // Called after the erase, so the hand goes to the next living character, or hides when
        // none is left.
        GameManager::instance->TutorialShow(0.7f);
    }
    if (!ragdollHandler.empty()) return false;
    if (isTraffic || isTrain)
        for (auto& car : Cars) {
            // Started from inside the loop, so a train level that lists no cars plays no train
            // sound.
            if (isTrain) SoundManager::Instance->PlayBG(SoundType::Train, 1);
            car->setEnabled(true);
        }
    return true;
}

void LevelData::tintExtraHeads(const glm::vec4& tint) {
    PL_FAIL_NULL(OtherHeads, otherAppleHeadRb, otherheadsSkinnded, otherAppleHeadSkins);
    // Follows the same remote switch as Init, so the heads freed and tinted belong to the look
    // that Init made visible.
    const bool apple = AdsManager::RemoteSettings().ShowAppleCharacter;
    for (auto& rb : apple ? otherAppleHeadRb : OtherHeads) {
        if (apple) pl::Log::line("AppleHeadRb");
        rb->setKinematic(false);
    }
    for (auto& renderer : apple ? otherAppleHeadSkins : otherheadsSkinnded)
        for (pl::Material& m : renderer->materials()) m.color = tint;
}

pl::Routine LevelData::IKTrunOn(pl::Ref<RagdollHandler> enemy) {
    if (ragdollHandler.empty() || expressionNotToChange) co_return;
    for (auto& c : ragdollHandler) {
        c->ik->target = enemy->posToLookAt;
        c->ik->SetWeightValue(1, 0);
    }
    // The routine runs on the aiming component, so the level may be rebuilt during the wait.
    const pl::Ref<LevelData> self = this;
    co_await pl::Wait::seconds(1);
    if (!self) co_return;
    // Walks the list as it stands after the wait, so characters removed during that second are
    // left out.
    for (auto& c : ragdollHandler) {
        if (c->ik->stopik)
            c->ik->SetWeightValue(0, 1);
        else
            startRoutine(c->ik->ResetTarget(0.4f));
    }
}

RagdollHandler* LevelData::AnyAlivePlayer() const {
    return ragdollHandler.empty() ? nullptr : ragdollHandler.front().get();
}

void LevelData::PlayerPostion(float duration) {
    PL_FAIL_COND(ragdollHandler.empty() || PlayerPositioning.empty());
    PL_FAIL_NULL(ragdollHandler, PlayerPositioning);
    pl::Log::line("changing pos");
    pl::Tween::move(ragdollHandler.front()->transform(), PlayerPositioning.front()->position(), duration);
}

void LevelData::HitOlympicRings(const glm::vec3& dir) {
    PL_FAIL_NULL(OlympicRings);
    // The sound manager is needed only for glass, so rings of another kind work without it.
    if (glass) PL_FAIL_NULL(SoundManager::Instance);
    for (auto& ring : OlympicRings) {
        ring->setKinematic(false);
        // The impulse scales with the length of dir: a unit vector gives 10, one of length 2 gives
        // 20.
        if (glass)
            SoundManager::Instance->PlayOnShot(SoundType::GlassBreak, 0.5f);  // its cooldown lets one through
        else
            ring->addForce(dir * 10.f, pl::ForceMode::Impulse);
    }
}

// Takes the character out with none of the effects of a death: no event, no counter step, no queue
// spot used. One that is not listed changes nothing.
void LevelData::RemoveFromList(RagdollHandler* enemy) { std::erase(ragdollHandler, pl::Ref<RagdollHandler>(enemy)); }
