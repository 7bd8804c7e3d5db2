#pragma once
// One crate of a stack (tag "Box"): the punch bursts its stack, a falling body knocks it loose alone.
#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

class Boxes;

class BoxParentRef final : public pl::Component {
public:
    pl::Ref<Boxes> parent;
    /// The crate's own body, looked up when its scene starts.
    pl::Ref<pl::Rigidbody> rb;

    /// This crate falls loose; the rest of the stack stays.
    void OnHit();
    void OnHitCrateReaction();
    void BoxesReactionOnHit();

    void Start() override;
};
