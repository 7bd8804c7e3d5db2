/*
 * Owns the renderer and runs the frame's drawing: scene, overlays, then screenshot and swap, with
 * a null renderer_ standing for headless.
 */
#include "platform/render/RenderModule.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"

namespace pl {

RenderModule::RenderModule(Window* window) : window_(window) {
    if (!window_ || !window_->isOpen()) return;
    auto renderer = std::make_unique<Renderer>();
    status_ = renderer->init();
    if (status_) renderer_ = std::move(renderer);
}

RenderModule::~RenderModule() = default;

// Adding a pass again moves it instead of doubling it; passes of equal order run in the order they
// were added.
void RenderModule::addOverlay(OverlayPass& pass, int order) {
    removeOverlay(pass);
    overlays_.push_back({&pass, order});
    std::stable_sort(overlays_.begin(), overlays_.end(),
                     [](const Overlay& a, const Overlay& b) { return a.order < b.order; });
}

void RenderModule::removeOverlay(OverlayPass& pass) {
    std::erase_if(overlays_, [&](const Overlay& o) { return o.pass == &pass; });
}

void RenderModule::onRender() {
    if (renderer_) renderer_->drawFrame(window_->width(), window_->height());
    for (const Overlay& o : overlays_) o.pass->drawOverlay(hasGpu());
}

void RenderModule::onEndOfFrame() {
    // The screenshot comes before the swap, after which the back buffer's content is undefined.
    Screenshot::endOfFrame(hasGpu(), hasGpu() ? window_->width() : 0, hasGpu() ? window_->height() : 0);
    if (renderer_) window_->swap();
}

}  // namespace pl
