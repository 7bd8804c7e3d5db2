#pragma once
// A character's look and hands: during its animator's IK pass the head turns toward `target` with a
// tweened weight, and the hands go to scene-placed targets.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace pl {
class Animator;
class Transform;
}  // namespace pl

class IK final : public pl::Component {
public:
    static constexpr float kFadeSeconds = 0.8f;

    pl::Ref<pl::Animator> anim;
    /// Does not follow the arm: starts without looking at it, fades its look out after watching a punch.
    bool stopik = false;
    /// What the head looks at.
    pl::Ref<pl::Transform> target;
    /// The look-at weight, 0..1.
    float weightValue = 0;
    bool isLeftHandIK = false;
    bool isRightHandIK = false;
    float leftHandWeight = 0;
    float rightHandWeight = 0;
    pl::Ref<pl::Transform> leftHandTarget;
    pl::Ref<pl::Transform> rightHandTarget;
    /// The hands also take their targets' rotation.
    bool followRotation = false;

    /// weightValue := from at once, then tweened to value over 0.8 s.
    void SetWeightValue(float value, float from);
    /// Fades the look in and, one frame later, points it at the punch arm. `value` does not lengthen the wait.
    pl::Routine ResetTarget(float value);
    void HandIK();

    void Start() override;
    void OnAnimatorIK(int layer) override;
};
