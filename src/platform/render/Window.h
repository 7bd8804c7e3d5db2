#pragma once
// The SDL window and its OpenGL 3.3 core context. As the input module's event source it turns system
// events into pointer events (the mouse is finger 0), quit requests, screen sizes and focus changes,
// and shows every raw event to its listeners first (the immediate-mode layer needs them).
#include <functional>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderResult.h"

union SDL_Event;
struct SDL_Window;

namespace pl {

struct WindowConfig {
    std::string title = "Punchline";
    int width = 540;   ///< pixels
    int height = 960;  ///< pixels
    bool resizable = true;
};

class Window final : public EventSource {
public:
    Window() = default;
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Fails with one line (no display, no GL 3.3) and leaves nothing open.
    RenderResult open(const WindowConfig& config = {});
    void close();
    bool isOpen() const { return window_ != nullptr; }

    void pumpEvents() override;
    void swap();
    /// Drawable size in pixels (also kept in Screen).
    int width() const { return width_; }
    int height() const { return height_; }

    using Listener = std::function<void(const SDL_Event&)>;
    int addListener(Listener listener);
    void removeListener(int id);

    SDL_Window* sdlWindow() const { return window_; }
    void* glContext() const { return context_; }

private:
    void refreshSize();
    void pointerFromMouse(const SDL_Event& e);
    void pointerFromFinger(const SDL_Event& e);
    int fingerSlot(long long sdlFinger, bool claim);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int nextListener_ = 1;
    std::vector<std::pair<int, Listener>> listeners_;
    long long fingerIds_[Input::kMaxTouches] = {};  // SDL finger id per finger id we report
    bool fingerUsed_[Input::kMaxTouches] = {};
};

}  // namespace pl
