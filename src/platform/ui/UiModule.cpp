/*
 * Connects the UI to the engine's frame: once attached, it passes the primary pointer to the
 * current event system on input and draws the canvases as a render overlay.
 */
#include "platform/ui/UiModule.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GuiText.h"
#include "platform/ui/UiRenderer.h"

namespace pl {

// Defined here because the unique_ptr member needs the complete UiRenderer, which the header only
// declares.
UiModule::UiModule() = default;
UiModule::~UiModule() = default;

void UiModule::attach(Engine& engine, RenderModule* render) {
    engine.addModule(this);
    Gui::setTextPainter(&paintGuiText);
    if (render) render->addOverlay(*this, RenderModule::kOverlayUI);
}

void UiModule::detach(Engine& engine, RenderModule* render) {
    engine.removeModule(this);
    if (render) render->removeOverlay(*this);
}

void UiModule::onInput() {
    if (Input::gameBlocked()) return;  // a phone screen over the app takes the pointer, hover included
    if (EventSystem* events = EventSystem::current())
        events->process(Input::mousePosition(), Input::getMouseButtonDown(0), Input::getMouseButtonUp(0));
}

void UiModule::drawOverlay(bool gpu) {
    if (!gpu) return;
    // Made at the first GPU draw, so a headless run creates none.
    if (!renderer_) renderer_ = std::make_unique<UiRenderer>();
    renderer_->draw(Screen::width(), Screen::height());
}

}  // namespace pl
