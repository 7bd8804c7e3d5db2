#pragma once
// An image drawn only outside the shape of the mask around it: the mask's shape is cut out of it.
#include "platform/ui/Image.h"

class CutOutImage final : public pl::Image {
public:
    /// The material last handed out for drawing.
    pl::UiMaterial mat;

    pl::UiMaterial materialForRendering() override;
};
