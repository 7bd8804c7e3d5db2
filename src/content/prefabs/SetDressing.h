#pragma once
// What surrounds a level's own decorations, derived from its template: an indoor set (a tall wall
// across its back) gets walls and a ceiling that close it on every screen shape, an outdoor set a
// horizon of fields, trees, a skyline and hills. Each set has its palette of sky, ambient light and
// dressing colours, chosen from its flags. The dressing is one renderer of one mesh per level, shared
// by every build of that level.
#include "content/data/LevelTemplate.h"

namespace pl {
class Transform;
struct RenderSettings;
}  // namespace pl

namespace content {

/// True when a wall of the template closes its back: at least 2.5 high, spanning 10 across in all.
bool isIndoorSet(const LevelTemplate& level);
/// The sky and light of the set.
pl::RenderSettings setLighting(const LevelTemplate& level);
/// Builds the dressing under `root` and makes the set's lighting the scene's.
void buildSetDressing(const LevelTemplate& level, pl::Transform& root);

}  // namespace content
