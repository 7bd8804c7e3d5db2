#include "app/PlatformRuntime.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/anim/AnimationModule.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/InputModule.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/RenderModule.h"
#include "platform/ui/UiModule.h"

namespace app {
namespace {

// libwayland prints an error when it has no XDG_RUNTIME_DIR to look for a compositor in; SDL's probe then
// leaves Wayland out rather than trying it. A driver asked for by name is left to SDL.
void leaveUnreachableWaylandOut() {
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("XDG_RUNTIME_DIR") || (display && display[0] == '/')) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "wayland" || name == "dummy" || name == "evdev") continue;  // the last two only when named
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

}  // namespace

PlatformRuntime::PlatformRuntime(pl::Engine& engine, bool headless, bool mustDraw, const pl::WindowConfig& window)
    : engine_(engine) {
    pl::Screen::setSize(window.width, window.height);
    if (!headless) {
        leaveUnreachableWaylandOut();
        window_ = std::make_unique<pl::Window>();
        auto opened = window_->open(window);
        if (!opened && mustDraw) {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            opened = window_->open(window);
        }
        if (!opened) {
            std::fprintf(stderr, "%s: running headless\n", opened.message.c_str());
            window_.reset();
        }
    }
    pl::Application::setHeadless(!window_);
    input_ = std::make_unique<pl::InputModule>(window_.get());
    engine.addModule(input_.get());
    pl::PhysicsWorld::instance();
    animation_ = std::make_unique<pl::AnimationModule>();
    engine.addModule(animation_.get());
    render_ = std::make_unique<pl::RenderModule>(window_.get());
    if (!render_->status()) std::fprintf(stderr, "%s\n", render_->status().message.c_str());
    engine.addModule(render_.get());
    ui_ = std::make_unique<pl::UiModule>();
    ui_->attach(engine, render_.get());
    gui_ = std::make_unique<pl::ImGuiLayer>(*render_);
    // Headless and capture runs mix into the null device: they repeat exactly and need no sound card.
    const bool audible = window_ && !mustDraw;
    audio_ =
        std::make_unique<pl::AudioMixer>(audible ? pl::AudioMixer::Device::Automatic : pl::AudioMixer::Device::Null);
    engine.addModule(audio_.get());
}

PlatformRuntime::~PlatformRuntime() {
    // Renderers and UI free GPU resources as their objects go, so the scenes go before the window.
    engine_.unloadAll();
    // The layer was built on *render_, so it goes while the renderer still exists.
    gui_.reset();
    ui_->detach(engine_, render_.get());
    engine_.removeModule(audio_.get());
    engine_.removeModule(render_.get());
    engine_.removeModule(animation_.get());
    // The members are freed after this body in reverse order of declaration, so window_ outlives
    // the modules that were given its pointer.
    engine_.removeModule(input_.get());
}

bool PlatformRuntime::hasWindow() const { return window_ != nullptr; }

}  // namespace app
