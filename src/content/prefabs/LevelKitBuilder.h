#pragma once
// Builds a level's kit under its root and hands the level content what it keeps: vehicles, and the
// armed ring stand among the rings the punch frees.
#include "content/data/LevelKit.h"

namespace pl {
class Transform;
}
class LevelData;

namespace content {

/// After the level's characters and shapes exist; the level's virtual camera is what watchers face.
void buildLevelKit(const LevelKit& kit, LevelData& level, pl::Transform& root);

}  // namespace content
