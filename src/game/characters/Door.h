#pragma once
// A door (tag "Door") that swings open when punched or when a body part falls against it.
#include "platform/anim/SceneTweenAnimation.h"
#include "platform/core/Component.h"

class Door final : public pl::Component {
public:
    /// The swing, set up in the scene without autoplay.
    pl::Ref<pl::SceneTweenAnimation> anim;

    /// Swings the door, unless a swing is still running.
    void AnimationEnable();

    void OnCollisionEnter(const pl::Collision& other) override;
};
