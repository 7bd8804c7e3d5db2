#pragma once
// Turns a level template into scene objects: a root carrying LevelData, its virtual camera, characters,
// props, decorations, queue spots, extra heads, vehicles and rings, with OnAllPlayerKill's actions bound.
#include "content/data/LevelTemplate.h"

namespace pl {
class GameObject;
class Transform;
}  // namespace pl

namespace content {

/// Builds the whole tree inactive, then wakes it at once.
pl::GameObject& buildLevel(const LevelTemplate& level, pl::Transform* parent);

}  // namespace content
