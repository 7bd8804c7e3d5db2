#pragma once
// One body part of a character (layer 6). Once its character is dead it may knock down other
// characters it falls on, and push the props it touches.
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

namespace pl {
class GameObject;
}
class RagdollHandler;

class Bone final : public pl::Component {
public:
    /// Characters' body parts lie on this layer.
    static constexpr int kLayer = 6;

    pl::Ref<RagdollHandler> Parent;
    /// Knocks down characters it hits even when the remote MultiHit is off.
    bool seekhLevel = false;
    /// Its own body, looked up when its scene starts.
    pl::Ref<pl::Rigidbody> rb;
    /// Reacts to collisions at all.
    bool isCollisionOn = true;
    /// Also pushes the props it hits.
    bool OnHitOthersEffect = true;

    /// Knock-on: this part hit another character's part.
    void AfterDamage(pl::GameObject& other);
    /// 500 N down along the part, for one step.
    void force();

    void Start() override;
    void OnCollisionEnter(const pl::Collision& other) override;
};
