#pragma once
// On a vehicle: its first hit of a character's body plays the last blow's feel (hold, slow motion,
// punch-in), once per level.
#include "platform/core/Component.h"

class VehicleHitFeel final : public pl::Component {
public:
    void OnCollisionEnter(const pl::Collision& other) override;

private:
    bool played_ = false;
};
