#pragma once
// The "characters" scene: 30 characters in a grid, one per humanoid clip (in the game's order, Idle at
// the front left), each looking at a marker that circles in front of them. For eyeballing the rig,
// the clips and the look-at: `punchline --scene characters --screenshot g.png`.

namespace pl {
class Scene;
}

namespace content {

/// Builds into the active scene. Object names: "Main Camera", "Directional Light", "Ground",
/// "LookTarget", and one character per clip named after it.
void buildCharactersGallery(pl::Scene& scene);

}  // namespace content
