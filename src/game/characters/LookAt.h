#pragma once
// Keeps its object's forward axis on a target, world up as the up hint.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class LookAt final : public pl::Component {
public:
    pl::Ref<pl::Transform> target;

    void Update() override;
};
