#pragma once
// The UI of the demo scene: a title label in a dark rounded plate at the top centre and a button near
// the bottom. On a 540x960 screen the plate covers x 70..470, y 40..120 from the top (pixels); the
// button covers x 145..395, y 790..890 from the top.
namespace pl {
class Canvas;
}

namespace content {

/// Adds the canvas (and an event system if none is current) to the active scene.
pl::Canvas& addDemoUi();

}  // namespace content
