#pragma once
// A hazard (a ball tagged "Ball", or the ring prop): once armed it knocks down every character it touches.
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

class RagdollHandler;

class killPlayer final : public pl::Component {
public:
    /// The last character it touched while armed.
    pl::Ref<RagdollHandler> ragdollHandler;
    /// Armed: by the punch, or by a falling body on a baseball level.
    bool Hitted = false;
    /// A falling body may arm it and set it moving.
    bool baseballLvl = false;
    /// Its own body, looked up when its scene starts.
    pl::Ref<pl::Rigidbody> rb;

    /// A dead body fell on it.
    void OnRagdollHitFirst();

    void Start() override;
    void OnCollisionEnter(const pl::Collision& other) override;
};
