#pragma once
// The props a level's kit lists, each built under the level's root with its components wired.
#include "content/data/LevelKit.h"

namespace pl {
class GameObject;
class Transform;
}  // namespace pl
class LevelData;

namespace content {

/// Layer of the surfaces that raise dust when punched.
constexpr int kDustLayer = 7;

pl::GameObject& buildBarrel(const BarrelDesc& desc, pl::Transform& parent);
pl::GameObject& buildCrateStack(const CrateStackDesc& desc, pl::Transform& parent);
pl::GameObject& buildDoor(const DoorDesc& desc, pl::Transform& parent);
pl::GameObject& buildBall(const BallDesc& desc, pl::Transform& parent);
pl::GameObject& buildRingProp(const RingPropDesc& desc, pl::Transform& parent);
/// Faces `target` every frame.
pl::GameObject& buildLookAtProp(const LookAtDesc& desc, pl::Transform& parent, pl::Transform& target);

}  // namespace content
