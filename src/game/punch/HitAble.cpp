/*
 * Drives a punch from press to level end through Update. The first pressed frame prepares the
 * crosshair and arm, pressed frames cast and store what they find in hit, playerrb and
 * ragdollHandler, and the release starts the arm. PunchHandler calls OnHandReachTarget when its
 * stretch ends, and HitResolution then works from those stored fields. It reports a finished level
 * through isAllDead, which Update consumes.
 */
#include "game/punch/HitAble.h"

#include <algorithm>

#include "game/characters/Bone.h"
#include "game/characters/RagdollHandler.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/FixedTouchField.h"
#include "game/punch/HitResolution.h"
#include "game/punch/PunchHandler.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

HitAble::HitAble(const HitAbleSettings& settings)
    : layerMask(settings.layerMask),
      forceApply(settings.forceApply),
      minScale(settings.minScale),
      maxScale(settings.maxScale),
      maxDistance(settings.maxDistance),
      playerHitScale(settings.playerHitScale) {}

void HitAble::Reset() {
    canWork = false;
    onetimecall = true;
    isAllDead = false;
}

void HitAble::Setup() { canWork = true; }

void HitAble::Update() {
    PL_FAIL_NULL(GameManager::instance);
    GameManager& game = *GameManager::instance;
    PL_FAIL_NULL(game.punchHandler);
    if (!game.isGameStarted) return;
    if (game.mainCamera) ray = game.mainCamera->screenPointToRay(pl::Input::mousePosition());
    if (FixedTouchField::Pressed) aim();
    // aim() sets canWork on the first pressed frame; clearing it here allows one punch per press,
    // and onetimecall makes the next press prepare again.
    if (pl::Input::getMouseButtonUp(0) && canWork) {
        canWork = false;
        onetimecall = true;
        game.punchHandler->StartPunch();
    }
    if (isAllDead) {
        // Cleared before LevelComplete so that one set flag completes the level once.
        isAllDead = false;
        pl::Log::line("Hitable");
        game.LevelComplete(1);
    }
}

void HitAble::aim() {
    PL_FAIL_NULL(GameManager::instance);
    GameManager& game = *GameManager::instance;
    PL_FAIL_NULL(game.punchHandler, game.crossAir, game.levelManager);
    PL_FAIL_NULL(game.levelManager->currentSpawnLevel);
    PunchHandler& arm = *game.punchHandler;
    pl::RectTransform& crossAir = *game.crossAir;
    if (onetimecall) {
        canWork = true;
        if (const auto& hint = game.levelManager->currentSpawnLevel->LevelTutorial) hint->setActive(false);
        onetimecall = false;
        game.canFocusOnOtherPlayer = true;
        crossAir.gameObject().setActive(true);
        arm.OnTouchDown();
        if (!FixedTouchField::Pressed) return;
    }

    if (pl::Physics::sphereCast(ray, kCastRadius, hit, pl::Physics::kInfinity, layerMask)) {
        const glm::vec2 pointer = pl::Input::mousePosition();
        mouseScreenPosition = {pointer, 0};
        crossAir.parentRect()->screenPointToLocalPoint(pointer, game.UICamera.get(), localPoint);
        crossAir.setAnchoredPosition(localPoint);

        pl::GameObject& struck = hit.transform->gameObject();
        if (struck.layer() == Bone::kLayer) {
            ragdollHandler = struck.getComponent<Bone>()->Parent;
            playerrb = hit.rigidbody;
            if (struck.compareTag("Head")) headShot = true;
            crossAir.transform().setLocalScale(glm::vec3(playerHitScale));
        } else {
            // A null playerrb is what makes OnHandReachTarget skip the character punch.
            playerrb = nullptr;
            headShot = false;
            PL_FAIL_NULL(game.mainCamera);
            const float d = glm::distance(game.mainCamera->transform().position(), hit.point);
            const float t = std::clamp(d / maxDistance, 0.f, 1.f);
            // Blends linearly from maxScale at the camera to minScale at maxDistance. With the
            // default settings a surface 5 units away gives t = 0.5 and scale 1.0; from 10 units
            // on the scale stays 0.5.
            crossAir.transform().setLocalScale(glm::vec3(maxScale + (minScale - maxScale) * t));
        }
        arm.hitPosition = hit.point;
    } else {
        // A miss writes neither arm.hitPosition nor playerrb, so the arm keeps pointing at the
        // last surface hit and a character aimed at before remains the target.
        crossAir.transform().setLocalScale(glm::vec3(maxScale));
    }
    hitPos = hit.point;
    arm.DuringTouch();
}

void HitAble::OnHandReachTarget() { HitResolution::OnHandReachTarget(*this); }

void HitAble::punch() { HitResolution::punch(*this); }
