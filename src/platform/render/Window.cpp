/*
 * Opens one SDL window with its GL context, then translates polled SDL events into pointer events,
 * quit requests, size updates and focus changes. open() must succeed before pumpEvents() or swap()
 * have any effect. Mouse and touch positions both end up in drawable pixels with y pointing up,
 * using the size that refreshSize() last stored. close() undoes open() in reverse order and also
 * serves as the cleanup when context creation fails.
 */
#include "platform/render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/render/GpuContext.h"

namespace pl {

Window::~Window() { close(); }

RenderResult Window::open(const WindowConfig& config) {
    // Reopening drops the earlier window first, so one video subsystem reference is held per open
    // window.
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return RenderResult::failure(std::string("no display available: ") + SDL_GetError());
    // SDL falls back to its invisible offscreen driver when no display answers; only take that when asked.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    // Without the variable set, landing on "offscreen" counts as failure; with
    // SDL_VIDEODRIVER=offscreen the same driver is accepted.
    if (SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0 && !(asked && SDL_strcmp(asked, "offscreen") == 0)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RenderResult::failure("no display available");
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // UI masks
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (!window_) {
        // The error text is copied before the subsystem shuts down, since later SDL calls may
        // replace it.
        std::string why = std::string("cannot open a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return RenderResult::failure(why);
    }
    context_ = SDL_GL_CreateContext(window_);
    // epoxy reports major × 10 + minor, so 33 means 3.3. The query needs a current context, which
    // SDL_GL_CreateContext provides; the null test short-circuits it otherwise.
    if (!context_ || epoxy_gl_version() < 33) {
        std::string why = context_ ? "OpenGL 3.3 core is not available (got " + std::to_string(epoxy_gl_version()) + ")"
                                   : std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        close();
        return RenderResult::failure(why);
    }
    SDL_GL_SetSwapInterval(0);  // the engine paces frames itself
    gpu::contextCreated();
    refreshSize();
    return {};
}

// Can be called repeatedly, since each handle is nulled once released. The context goes before the
// window it was made for, and the GPU layer is told while the context still exists.
void Window::close() {
    if (context_) {
        gpu::contextDestroyed();
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    // Fingers still down get no release event from this window any more, so their slots are freed
    // here.
    std::fill(std::begin(fingerUsed_), std::end(fingerUsed_), false);
}

void Window::refreshSize() {
    // On high-DPI displays the drawable is larger than the window's nominal size; rendering and
    // pointer positions use the drawable.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    Screen::setSize(width_, height_);
}

void Window::swap() {
    if (window_) SDL_GL_SwapWindow(window_);
}

int Window::addListener(Listener listener) {
    // Ids start at 1 and are not reused after removal, so a stale id cannot remove someone else's
    // listener.
    listeners_.emplace_back(nextListener_, std::move(listener));
    return nextListener_++;
}

void Window::removeListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void Window::pumpEvents() {
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        for (auto& [id, listener] : listeners_) listener(e);
        switch (e.type) {
            case SDL_QUIT:
                if (Engine::exists()) Engine::current().requestQuit();
                break;
            case SDL_WINDOWEVENT:
                // SIZE_CHANGED is sent for resizes by the user and by the program alike.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) refreshSize();
                if (Engine::exists() && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    Engine::current().setWindowFocused(true);
                if (Engine::exists() && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    Engine::current().setWindowFocused(false);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
            case SDL_MOUSEMOTION: pointerFromMouse(e); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: pointerFromFinger(e); break;
            default: break;
        }
    }
}

void Window::pointerFromMouse(const SDL_Event& e) {
    // SDL also reports touches as mouse events; those arrive as fingers already.
    const bool button = e.type != SDL_MOUSEMOTION;
    if ((button ? e.button.which : e.motion.which) == SDL_TOUCH_MOUSEID) return;
    if (button && e.button.button != SDL_BUTTON_LEFT) return;
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // Mouse coordinates come in window units: a 540-wide window with a 1080-pixel drawable gives
    // sx = 2. The max() avoids dividing by zero.
    const float sx = static_cast<float>(width_) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(height_) / static_cast<float>(std::max(wh, 1));
    const int x = button ? e.button.x : e.motion.x;
    const int y = button ? e.button.y : e.motion.y;
    PointerEvent p;
    p.kind = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down
             : e.type == SDL_MOUSEBUTTONUP ? PointerEvent::Kind::Up
                                           : PointerEvent::Kind::Move;
    p.fingerId = 0;
    // SDL counts y from the top, so it is flipped: with a 1920-pixel drawable and sy = 2, y = 100
    // becomes 1920 - 200 = 1720.
    p.position = {static_cast<float>(x) * sx, static_cast<float>(height_) - static_cast<float>(y) * sy};
    Input::queue(p);
}

// Maps SDL's arbitrary finger ids to small indices from 0 to kMaxTouches - 1. A known finger keeps
// its slot; a new one takes the lowest free slot if claim is set. Returns -1 when there is none.
int Window::fingerSlot(long long sdlFinger, bool claim) {
    for (int i = 0; i < Input::kMaxTouches; ++i)
        if (fingerUsed_[i] && fingerIds_[i] == sdlFinger) return i;
    if (!claim) return -1;
    for (int i = 0; i < Input::kMaxTouches; ++i)
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingerIds_[i] = sdlFinger;
            return i;
        }
    return -1;
}

void Window::pointerFromFinger(const SDL_Event& e) {
    const int id = fingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
    // A finger that found no free slot on its down event stays ignored for its moves and release
    // too, as those never claim one.
    if (id < 0) return;
    PointerEvent p;
    p.kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
             : e.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                      : PointerEvent::Kind::Move;
    p.fingerId = id;
    // Touch coordinates are normalised to 0..1, so they scale straight to the drawable size.
    p.position = {e.tfinger.x * static_cast<float>(width_), (1.f - e.tfinger.y) * static_cast<float>(height_)};
    Input::queue(p);
    // Freed after queuing, so the release still carries the id its down event had.
    if (e.type == SDL_FINGERUP) fingerUsed_[id] = false;
}

}  // namespace pl
