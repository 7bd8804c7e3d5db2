#include "platform/render/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/render/Gui.h"
#include "platform/render/Window.h"

namespace pl {

ImGuiLayer::ImGuiLayer(RenderModule& render) : render_(render) {
    render_.addOverlay(*this, RenderModule::kOverlayImmediate);
    if (!render_.hasGpu()) return;
    window_ = render_.window();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGui::GetIO().IniFilename = nullptr;  // writes no imgui.ini next to the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window_->sdlWindow(), window_->glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    listener_ = window_->addListener([this](const SDL_Event& e) {
        // Idle, ImGui reads no events: they would pile up for a frame that may never come.
        if (drawing_) {
            ImGui::SetCurrentContext(context_);
            ImGui_ImplSDL2_ProcessEvent(&e);
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F1 && !e.key.repeat) overlay_.toggle();
    });
}

ImGuiLayer::~ImGuiLayer() {
    render_.removeOverlay(*this);
    if (!context_) return;
    window_->removeListener(listener_);
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::drawOverlay(bool gpu) {
    // ImGui makes its GL objects (a program to compile, the font atlas) on its first frame: a frame
    // with nothing of its to draw leaves them for later, or for never.
    const bool anything =
        overlay_.visible() || Gui::hasSystemLayer() || (Engine::exists() && Engine::current().hasGUI());
    const bool draw = gpu && context_ && anything;
    drawing_ = draw;
    if (draw) {
        ImGui::SetCurrentContext(context_);
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
    }
    Gui::beginPass(draw);
    // A held game draws nothing of its own: only the screen that covers it.
    if (Engine::exists() && !Engine::current().gameHeld())
        Engine::current().forEachGUI([](Component& c) { c.OnGUI(); });
    Gui::drawSystemLayer();
    Gui::endPass();
    if (!draw) return;
    overlay_.draw();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace pl
