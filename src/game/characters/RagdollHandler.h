#pragma once
// A character of a level: animated while alive; knocked down it turns into a ragdoll and dies.
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

class RagdollHandler : public pl::Component {
public:
    /// Every body part; kinematic while the character is alive.
    std::vector<pl::Ref<pl::Rigidbody>> allPartRb;
    /// Dead; set once, never cleared.
    bool damaged = false;
    /// Plays the idle animation; disabled at the knock-down.
    pl::Ref<pl::Animator> animator;
    /// The head's body, kinematic until a head shot frees it.
    pl::Ref<pl::Rigidbody> headRb;
    /// The head's collider, disabled until a head shot.
    pl::Ref<pl::Collider> HeadCollider;
    /// The death tint, RGBA 0..1.
    glm::vec4 color{0.45f, 0.55f, 0.45f, 1};

    /// Level start: the animator plays again.
    void Reset();
    /// Knocks the character down: animator off, bodies released, dead.
    void AfterUpButton();
    /// Knocked down by an explosion: pushed along the punch and thrown up.
    void AfterExplosion();
    /// The head comes loose.
    void OnHeadShot();
    /// false: releases the bodies of a living character to physics, then dies; true: makes them kinematic.
    void RagdollRigidbodies(bool setKinamatic);
    void Die();
};
