#pragma once
// Runs the UI in the frame: right after input it routes the primary pointer through the current event
// system; as an overlay of the render module it draws the canvases over the 3D view. Headless it still
// routes (layout and hit tests need no GPU).
#include <memory>

#include "platform/core/EngineModule.h"
#include "platform/input/InputModule.h"
#include "platform/render/RenderModule.h"

namespace pl {

class Engine;
class UiRenderer;

class UiModule final : public EngineModule, public OverlayPass {
public:
    UiModule();
    ~UiModule() override;

    /// Adds itself to the engine and, when given, as the render module's UI overlay.
    void attach(Engine& engine, RenderModule* render);
    void detach(Engine& engine, RenderModule* render);

    void onInput() override;
    void drawOverlay(bool gpu) override;
    int order() const override { return kOrder; }
    static constexpr int kOrder = InputModule::kOrder + 100;

private:
    std::unique_ptr<UiRenderer> renderer_;
};

}  // namespace pl
