/*
 * Builds the window, input, render and immediate-mode layers in dependency order and tears them
 * down in reverse, after the engine has dropped its raw pointers to two of them.
 */
#include "platform/render/Presentation.h"

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputModule.h"
#include "platform/render/ImGuiLayer.h"
#include "platform/render/RenderModule.h"

namespace pl {

Presentation::Presentation(Engine& engine, bool headless, const WindowConfig& config) {
    if (!headless) status_ = window_.open(config);
    EventSource* source = window_.isOpen() ? &window_ : nullptr;
    input_ = std::make_unique<InputModule>(source);
    render_ = std::make_unique<RenderModule>(source ? &window_ : nullptr);
    // A window failure is kept as the reason; the renderer's own is taken only when none came
    // before it.
    if (status_ && !render_->status()) status_ = render_->status();
    if (!status_) Log::line("Running headless: " + status_.message);
    Application::setHeadless(!render_->hasGpu());
    gui_ = std::make_unique<ImGuiLayer>(*render_);
    engine.addModule(input_.get());
    engine.addModule(render_.get());
}

Presentation::~Presentation() {
    if (Engine::exists()) {
        Engine::current().removeModule(input_.get());
        Engine::current().removeModule(render_.get());
    }
    // The gui goes first because it was built on *render_, and the window closes last because the
    // renderer and input hold its address.
    gui_.reset();
    render_.reset();
    input_.reset();
    window_.close();
}

bool Presentation::hasGpu() const { return render_->hasGpu(); }

}  // namespace pl
