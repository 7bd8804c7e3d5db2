#pragma once
// Lets scene and level descriptions name the motion components:
//   {"type": "SceneTweenAnimation", ...SceneTweenSettings keys}
//   {"type": "AutoRotate", "speed": 90, "axis": [0, 1, 0], "worldSpace": false}
//   {"type": "PathMover", ...PathSettings keys, "enabled": false}
// Call once per engine, before instantiating templates that use them.

namespace pl {

void registerAnimationComponents();

}  // namespace pl
