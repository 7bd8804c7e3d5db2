/*
 * Renders the scene into a window on SDL's offscreen video driver and hands back the pixels.
 * open() has to succeed first: it creates the window, then a Renderer, and stores the renderer
 * only once its init() has succeeded, so a set renderer_ is what capture() checks. Every capture
 * reuses one buffer, so the reference it returns changes with the next call.
 */
#include "platform/render/SceneCapture.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Screen.h"
#include "platform/render/Renderer.h"

namespace pl {
namespace {

/// Sets an environment variable for its lifetime, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before setenv runs, since that call may invalidate the pointer from getenv.
        if (const char* was = std::getenv(name)) saved_ = was;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (saved_)
            ::setenv(name_, saved_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace

SceneCapture::SceneCapture() = default;

SceneCapture::~SceneCapture() {
    renderer_.reset();  // its GL objects go while the context is still there
    window_.close();
}

RenderResult SceneCapture::open(int width, int height) {
    // The window records its own size in Screen, so the old size is kept here and put back even
    // when opening fails.
    const int screenWidth = Screen::width(), screenHeight = Screen::height();
    WindowConfig config;
    config.title = "Scene capture";
    config.width = width;
    config.height = height;
    config.resizable = false;
    RenderResult opened;
    {
        const ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
        opened = window_.open(config);
    }
    Screen::setSize(screenWidth, screenHeight);
    if (!opened) return opened;
    auto renderer = std::make_unique<Renderer>();
    if (RenderResult ready = renderer->init(); !ready) {
        window_.close();
        return ready;
    }
    renderer_ = std::move(renderer);
    return {};
}

const std::vector<uint8_t>& SceneCapture::capture(int width, int height) {
    pixels_.clear();
    // Pixels outside the framebuffer would read back undefined, so a 541-wide request on a
    // 540-wide window gives an empty buffer.
    if (!renderer_ || width <= 0 || height <= 0 || width > window_.width() || height > window_.height()) return pixels_;
    renderer_->drawFrame(width, height);
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    for (size_t i = 3; i < pixels_.size(); i += 4) pixels_[i] = 255;
    return pixels_;
}

}  // namespace pl
