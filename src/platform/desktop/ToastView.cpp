#include "platform/desktop/ToastView.h"

#include "platform/core/Screen.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/render/Gui.h"

namespace pl {

void ToastView::OnGUI() {
    const ToastRecord* toast = ToastRecords::onScreen();
    if (!toast) return;
    // Where Android puts toasts: centred, above the bottom edge.
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    const Gui::Rect rect{w * 0.1f, h * 0.82f, w * 0.8f, h * 0.06f};
    const glm::vec4 tint = Gui::color();
    Gui::setColor(glm::vec4(1));
    Gui::button(rect, toast->message);  // the only drawn box the layer offers; a press on it does nothing
    Gui::setColor(tint);
}

}  // namespace pl
