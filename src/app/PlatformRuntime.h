#pragma once
// The engine modules of a running game: window (unless headless), input, UI, physics, animation,
// rendering and the immediate-mode layer, added to the engine in frame order.
#include <memory>

#include "platform/render/Window.h"

namespace pl {
class Engine;
class InputModule;
class UiModule;
class RenderModule;
class ImGuiLayer;
class AnimationModule;
class AudioMixer;
}  // namespace pl

namespace app {

class PlatformRuntime {
public:
    /// Opens a window unless headless; without a display it says so in one line and runs headless,
    /// or, when frames must be drawn anyway (screenshots), draws into an offscreen window. Without a
    /// window the screen still takes the window's size, so the game lays out as it would in it.
    PlatformRuntime(pl::Engine& engine, bool headless, bool mustDraw, const pl::WindowConfig& window = {});
    ~PlatformRuntime();
    bool hasWindow() const;

private:
    pl::Engine& engine_;
    std::unique_ptr<pl::Window> window_;
    std::unique_ptr<pl::InputModule> input_;
    std::unique_ptr<pl::RenderModule> render_;
    std::unique_ptr<pl::UiModule> ui_;
    std::unique_ptr<pl::ImGuiLayer> gui_;
    std::unique_ptr<pl::AnimationModule> animation_;
    std::unique_ptr<pl::AudioMixer> audio_;
};

}  // namespace app
