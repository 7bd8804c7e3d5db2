#pragma once
// A figure of the game ready to animate: the engine's rig built from the style's description, wearing
// its standard head look.
#include "content/figures/FigureHead.h"
#include "platform/anim/HumanoidRig.h"

namespace content {

struct Figure {
    pl::HumanoidRig rig;
    FigureHead head;
};

/// Builds a figure under parent (a root object when null); it wakes at once unless parent is inactive.
/// `seed` times its blinks.
Figure buildFigure(pl::Transform* parent, const FigureStyle& style = {}, uint32_t seed = 1);

}  // namespace content
