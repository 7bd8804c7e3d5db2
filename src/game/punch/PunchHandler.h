#pragma once
// The player's stretching arm. While aiming it turns toward the aimed point; on release it stretches
// along its local Z to reach it, the fist swells on the way, the hit is resolved when the stretch ends,
// and after a hold it shrinks back to rest. The fist follows `HandPos` every frame.
#include <glm/glm.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/core/Tween.h"

class PunchHandler final : public pl::Component {
public:
    static constexpr float kStretchFactor = 3;      ///< arm Z scale per world unit to the target
    static constexpr float kStretchTime = 0.03f;    ///< seconds
    static constexpr float kHandGrowth = 0.5f;      ///< fist scale per world unit to the target
    static constexpr float kHandGrowTime = 0.15f;   ///< seconds
    static constexpr float kArmReturnTime = 0.15f;  ///< seconds
    static constexpr float kHandReturnTime = 0.3f;  ///< seconds
    static constexpr float kHoldTime = 0.3f;        ///< seconds the stretched arm stays before returning
    static constexpr float kRestPitch = -21.46f;    ///< degrees about local X
    static constexpr float kWhooshVolume = 0.5f;    ///< of the thrown fist's whoosh

    glm::vec3 startingScale{1};       ///< the arm's local scale at rest
    glm::vec3 StartHandScale{1};      ///< the fist's local scale at rest
    glm::vec3 hitPosition{0};         ///< world point the punch goes to; written by the aiming step
    pl::Ref<pl::Transform> arm;       ///< stretches along its local Z
    pl::Ref<pl::Transform> hand;      ///< the fist; placed by this component every frame
    pl::Ref<pl::Transform> HandPos;   ///< the point the fist sits on, at the arm's tip
    pl::Ref<pl::Animator> PunchAnim;  ///< triggers "ReadyToPunch" and "StopAnim"
    glm::vec3 DefaultHandRot{0};      ///< the arm's rest local Euler angles, degrees
    glm::vec3 DefaultHandPos{0};      ///< world position the arm returns to, recorded at each reset
    pl::TweenHandle armTween;
    pl::TweenHandle HandTween;

    /// Puts the arm at rest and records where the fist sits on it, whatever a punch was doing.
    /// Running tweens go on.
    void Reset();
    /// First frame of a press: snap to rest and cock the fist.
    void OnTouchDown();
    /// Turns the arm's forward axis toward hitPosition.
    void DuringTouch();
    /// Throws the punch at hitPosition.
    void StartPunch();
    /// The stretch has reached its target.
    void OnPunchState();
    /// Back to rest at once, or after delayTime seconds by tweens when SlowBack.
    void ResetScale(bool SlowBack, float delayTime);
    void onRestBack();

    void LateUpdate() override;

private:
    /// The fist onto HandPos, turned like the arm.
    void followHandPos();
};
