#pragma once
// The immediate-mode overlay pass: each frame it runs every OnGUI hook between Gui::beginPass/endPass,
// over the 3D scene and the UI. With a drawing window it renders them, and the developer overlay
// (toggled with F1), through Dear ImGui; headless the hooks still run, so their buttons take presses.
#include "platform/render/DevOverlay.h"
#include "platform/render/RenderModule.h"

struct ImGuiContext;

namespace pl {

class Window;

class ImGuiLayer final : public OverlayPass {
public:
    /// Registers itself with `render` as its immediate-mode overlay.
    explicit ImGuiLayer(RenderModule& render);
    ~ImGuiLayer() override;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void drawOverlay(bool gpu) override;
    DevOverlay& devOverlay() { return overlay_; }

private:
    RenderModule& render_;
    Window* window_ = nullptr;  // set while ImGui draws into it
    ImGuiContext* context_ = nullptr;
    int listener_ = 0;
    bool drawing_ = false;  // whether the last pass went through ImGui
    DevOverlay overlay_;
};

}  // namespace pl
