/*
 * Drives the arm through one punch with tweens. OnTouchDown snaps it to rest, DuringTouch turns it
 * and StartPunch stretches it; when the stretch completes, OnPunchState has HitAble resolve the
 * hit, and ResetScale then brings arm and fist back after a hold. Reset has to run before the
 * first return to rest, because onRestBack uses the position and angles recorded there.
 */
#include "game/punch/PunchHandler.h"

#include "game/feedback/SoundManager.h"
#include "game/flow/GameManager.h"
#include "game/punch/HitAble.h"
#include "platform/core/Guard.h"

void PunchHandler::Reset() {
    PL_FAIL_NULL(arm, hand);
    arm->setLocalScale(startingScale);
    hand->setLocalScale(StartHandScale);
    DefaultHandRot = {kRestPitch, 0, 0};
    arm->setLocalEulerAngles(DefaultHandRot);
    // The fist may still hang where a punch stretched it (it is placed only after the frame's updates):
    // the rest point is where it sits on the resting arm.
    followHandPos();
    DefaultHandPos = hand->position();
}

void PunchHandler::OnTouchDown() {
    PL_FAIL_NULL(PunchAnim);
    ResetScale(false, 0);
    PunchAnim->setTrigger("ReadyToPunch");
}

void PunchHandler::DuringTouch() {
    PL_FAIL_NULL(arm);
    arm->lookAt(hitPosition);
}

void PunchHandler::StartPunch() {
    PL_FAIL_NULL(arm, hand, PunchAnim, SoundManager::Instance);
    DuringTouch();
    PunchAnim->setTrigger("StopAnim");
    SoundManager::Instance->PlayOnShot(SoundType::GroundHit, 0.3f);
    SoundManager::Instance->PlayOnShot(SoundType::Punch, kWhooshVolume);
    const float d = glm::distance(arm->position(), hitPosition);

    // The stretch starts from the rest length even if an earlier return has not finished; X and Y
    // keep their current values.
    glm::vec3 armScale = arm->localScale();
    armScale.z = startingScale.z;
    arm->setLocalScale(armScale);
    // For a target 4 units away the arm goes to Z scale 3 * 4 = 12, and the fist's tween aims at
    // 0.5 * 4 = 2 times its rest scale.
    armTween = pl::Tween::scaleAxis(*arm, 2, kStretchFactor * d, kStretchTime)
                   .onComplete([self = pl::Ref<PunchHandler>(this)] {
                       if (self) self->OnPunchState();
                   });

    hand->setLocalScale(StartHandScale);
    HandTween = pl::Tween::scale(*hand, StartHandScale * d * kHandGrowth, kHandGrowTime);
}

void PunchHandler::OnPunchState() {
    PL_FAIL_NULL(GameManager::instance);
    PL_FAIL_NULL(GameManager::instance->hitAble);
    GameManager::instance->hitAble->OnHandReachTarget();
    ResetScale(true, kHoldTime);
}

void PunchHandler::ResetScale(bool SlowBack, float delayTime) {
    PL_FAIL_NULL(arm, hand);
    // Old tweens are stopped first so they cannot overwrite the scales set here.
    // HitResolution::punch may have begun the return already; a second call then replaces it.
    armTween.kill();
    HandTween.kill();
    if (!SlowBack) {
        hand->setLocalScale(StartHandScale);
        arm->setLocalScale(startingScale);
        onRestBack();
        return;
    }
    armTween = pl::Tween::scale(*arm, startingScale, kArmReturnTime)
                   .setDelay(delayTime)
                   .onComplete([self = pl::Ref<PunchHandler>(this)] {
                       if (self) self->onRestBack();
                   });
    HandTween = pl::Tween::scale(*hand, StartHandScale, kHandReturnTime).setDelay(delayTime);
}

void PunchHandler::onRestBack() {
    PL_FAIL_NULL(arm);
    arm->setPosition(DefaultHandPos);
    arm->setLocalEulerAngles(DefaultHandRot);
}

// After tweens and the animator, so the fist sits on the arm's tip in the frame that is drawn.
void PunchHandler::LateUpdate() { followHandPos(); }

void PunchHandler::followHandPos() {
    PL_FAIL_NULL(hand, HandPos, arm);
    hand->setPosition(HandPos->position());
    hand->setRotation(arm->rotation());
}
