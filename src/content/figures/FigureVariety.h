#pragma once
// Characters that differ: a style drawn from a seed over the builds, heads, hair, clothes, skin tones
// and accessories the game has. The same seed gives the same style, so a level looks the same each time.
#include <cstdint>
#include <string_view>

#include "content/figures/FigureStyle.h"

namespace content {

/// A seed for the character at `index` of the level template named `level`.
uint32_t figureSeed(std::string_view level, size_t index);
/// The style for a seed, drawn from its own generator: the game's random draws are left alone.
FigureStyle pickFigureStyle(uint32_t seed);

}  // namespace content
