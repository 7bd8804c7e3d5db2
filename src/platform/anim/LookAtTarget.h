#pragma once
// Turns the head of the animator on the same object toward a target during the IK pass.
#include "platform/core/Component.h"

namespace pl {

class Transform;

class LookAtTarget final : public Component {
public:
    explicit LookAtTarget(Transform* target = nullptr, float weight = 1);

    void setTarget(Transform* target) { target_ = target; }
    /// 0 leaves the clip's head, 1 faces the target.
    void setWeight(float weight) { weight_ = weight; }

    void OnAnimatorIK(int layer) override;

private:
    Ref<Transform> target_;
    float weight_;
};

}  // namespace pl
