#pragma once
// Vehicles of traffic and train levels: a car with a cabin and wheels, or a locomotive pulling its
// carriages, as one kinematic body that drives its path once everyone is dead.
#include "content/data/LevelKit.h"

namespace pl {
class PathMover;
class Transform;
}  // namespace pl

namespace content {

/// Built with its mover disabled.
pl::PathMover& buildVehicle(const VehicleKitDesc& desc, pl::Transform& parent);

}  // namespace content
