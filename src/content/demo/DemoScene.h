#pragma once
// The "demo" scene: a ground, lit and shadow-casting primitives, a particle fountain, a camera and a
// light. The app registers it for `--scene demo`; UI for it is added by whoever builds the demo's UI,
// after this runs, into the same active scene.

namespace pl {
class Scene;
}

namespace content {

/// Builds into the active scene (the one being loaded). Object names: "Main Camera", "Directional Light",
/// "Ground", "Box", "Sphere", "Capsule", "Cylinder", "Fountain".
void buildDemoScene(pl::Scene& scene);

}  // namespace content
