#pragma once
// A prop held by a character, or any object that once armed knocks down characters it touches. A held
// prop spins until its holder dies, then drops.
#include "platform/anim/AutoRotate.h"
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

class OtherObjectsBehave final : public pl::Component {
public:
    /// Its own body, looked up when its scene starts.
    pl::Ref<pl::Rigidbody> rb;
    /// Armed; only the scene sets it.
    bool Hitted = false;
    /// The spin, stopped when the holder dies; may be unset.
    pl::Ref<pl::AutoRotate> autoRotate;

    /// Released to physics.
    void SetKinamatic();
    /// Its holder died: it stops spinning and drops.
    void DroneBehave();
    void ResetRotation();

    void Start() override;
    void OnCollisionEnter(const pl::Collision& other) override;
};
