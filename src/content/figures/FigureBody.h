#pragma once
// The game's humanoid figure: the standard proportions, masses and joint limits, shaped by a style's
// build and dressed in its colours.
#include "content/figures/FigureStyle.h"
#include "platform/anim/FigureDef.h"

namespace content {

/// The figure's description for the engine; the head is left undrawn (its looks are built apart).
pl::FigureDef figureDef(const FigureStyle& style = {});
/// The head's radius and centre above the head bone's pivot, units, for the style's build.
float headRadius(const FigureBuild& build);
glm::vec3 headCenter(const FigureBuild& build);

}  // namespace content
