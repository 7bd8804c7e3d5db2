#pragma once
// The look of IK without hands, for figures that only watch.
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace pl {
class Animator;
class Transform;
}  // namespace pl

class IKForAd final : public pl::Component {
public:
    pl::Ref<pl::Animator> anim;
    bool stopik = false;
    pl::Ref<pl::Transform> target;
    float weightValue = 0;

    /// weightValue := from at once, then tweened to value over 0.8 s.
    void SetWeightValue(float value, float from);
    /// Points the look at the punch arm at once and fades it in; ends one frame later.
    pl::Routine ResetTarget(float value);

    void Start() override;
    void OnAnimatorIK(int layer) override;
};
