#pragma once
// Phase 8 of the frame: draws the 3D scene, then each overlay pass in ascending order (the UI, then the
// immediate-mode layer), all into the same frame; at the end of the frame it takes any due screenshot
// and presents. Without a window nothing is drawn, but overlays still run (their hit tests and OnGUI
// hooks work headless) and screenshot requests fail with a message.
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/render/RenderResult.h"

namespace pl {

class Renderer;
class Window;

class OverlayPass {
public:
    virtual ~OverlayPass() = default;
    /// gpu: a GL context is current and the 3D part of this frame is drawn; false when headless.
    virtual void drawOverlay(bool gpu) = 0;
};

class RenderModule final : public EngineModule {
public:
    /// window may be null (headless). A window whose programs fail to build is used as headless;
    /// status() then carries the reason.
    explicit RenderModule(Window* window);
    ~RenderModule() override;

    const RenderResult& status() const { return status_; }
    bool hasGpu() const { return renderer_ != nullptr; }
    Window* window() const { return window_; }

    void addOverlay(OverlayPass& pass, int order);
    void removeOverlay(OverlayPass& pass);
    static constexpr int kOverlayUI = 100;
    static constexpr int kOverlayImmediate = 200;

    void onRender() override;
    void onEndOfFrame() override;
    int order() const override { return kOrder; }
    static constexpr int kOrder = 1000;

private:
    struct Overlay {
        OverlayPass* pass;
        int order;
    };
    Window* window_;
    std::unique_ptr<Renderer> renderer_;
    RenderResult status_;
    std::vector<Overlay> overlays_;
};

}  // namespace pl
