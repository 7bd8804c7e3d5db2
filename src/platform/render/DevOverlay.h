#pragma once
// The developer overlay (F1): the loaded scenes' objects as a tree, the stored preferences, the pages
// that content adds, and the engine's last log lines. Drawn by the immediate-mode layer inside its ImGui
// frame.
#include <functional>
#include <string>

#include "platform/render/OverlayLines.h"

namespace pl {

class DevOverlay {
public:
    /// Writes a page's text into `lines`, cleared; called each frame the page is open.
    using PageLines = std::function<void(OverlayLines& lines)>;
    /// A collapsible page of text lines, drawn by every overlay; a second page of the same title replaces it.
    static void addPage(std::string title, PageLines lines);

    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    void toggle() { visible_ = !visible_; }
    /// Inside an ImGui frame.
    void draw();

private:
    bool visible_ = false;
    OverlayLines pageLines_;  ///< kept between frames, so an open page reuses its lines
};

}  // namespace pl
