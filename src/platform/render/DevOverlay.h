#pragma once
// The developer overlay (F1): the loaded scenes' objects as a tree, the stored preferences and the
// engine's last log lines. Drawn by the immediate-mode layer inside its ImGui frame.

namespace pl {

class DevOverlay {
public:
    bool visible() const { return visible_; }
    void setVisible(bool on) { visible_ = on; }
    void toggle() { visible_ = !visible_; }
    /// Inside an ImGui frame.
    void draw();

private:
    bool visible_ = false;
};

}  // namespace pl
