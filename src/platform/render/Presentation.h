#pragma once
// What the app needs to show the game: the window (unless headless), the input, render and
// immediate-mode modules, added to the engine in frame order. Without a display it runs headless and
// says why in one log line, so game logic, OnGUI buttons and particles still run.
#include <memory>

#include "platform/render/RenderResult.h"
#include "platform/render/Window.h"

namespace pl {

class Engine;
class ImGuiLayer;
class InputModule;
class RenderModule;

class Presentation {
public:
    /// Opens the window unless `headless`; on failure logs one line and goes on headless (check ok()).
    Presentation(Engine& engine, bool headless, const WindowConfig& config = {});
    /// Leaves the current engine (if any) and closes the window.
    ~Presentation();
    Presentation(const Presentation&) = delete;
    Presentation& operator=(const Presentation&) = delete;

    /// Why no window is drawing, when one was asked for.
    const RenderResult& windowStatus() const { return status_; }
    bool hasGpu() const;
    Window& window() { return window_; }
    RenderModule& render() { return *render_; }
    ImGuiLayer& gui() { return *gui_; }

private:
    Window window_;
    RenderResult status_;
    std::unique_ptr<InputModule> input_;
    std::unique_ptr<RenderModule> render_;
    std::unique_ptr<ImGuiLayer> gui_;
};

}  // namespace pl
