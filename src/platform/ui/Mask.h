#pragma once
// Clips the elements below it to the shape of the graphic on its own object: that graphic writes the
// stencil, children test it (Equal inside the shape by default, see Graphic::materialForRendering).
// Raycasts below a mask only hit inside the mask's rectangle.
#include "platform/core/Component.h"

namespace pl {

class Mask final : public Component {
public:
    /// Whether the mask's own graphic is visible, or only shapes the stencil.
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace pl
