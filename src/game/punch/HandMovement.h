#pragma once
// Holds a collider reference set in the scene; it has no behaviour.
#include "platform/core/Component.h"
#include "platform/physics/Collider.h"

class HandMovement final : public pl::Component {
public:
    pl::Ref<pl::Collider> collider;
};
