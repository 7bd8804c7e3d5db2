#pragma once
// The 3D part of a frame, without the UI, drawn into an invisible offscreen window and read back: for
// checks that look at what the scene shows behind the interface. Needs no display, so it runs in CI.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/RenderResult.h"
#include "platform/render/Window.h"

namespace pl {

class Renderer;

class SceneCapture {
public:
    SceneCapture();
    ~SceneCapture();
    SceneCapture(const SceneCapture&) = delete;
    SceneCapture& operator=(const SceneCapture&) = delete;

    /// Opens a width × height pixel offscreen window (the largest capture) whatever SDL_VIDEODRIVER says;
    /// fails with the reason. The screen's size is left as it was.
    RenderResult open(int width, int height);
    bool isOpen() const { return renderer_ != nullptr; }

    /// Draws the active scene from its main camera into width × height pixels and reads them back:
    /// RGBA8, bottom row first, opaque. Empty when not open or larger than the window.
    const std::vector<uint8_t>& capture(int width, int height);

private:
    Window window_;
    std::unique_ptr<Renderer> renderer_;
    std::vector<uint8_t> pixels_;
};

}  // namespace pl
