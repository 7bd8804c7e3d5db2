#pragma once
// The clip files' tables, gathered and ordered by the clip library.
#include <span>

#include "platform/anim/Clip.h"

namespace content::clipsets {

std::span<const pl::Clip> calm();
std::span<const pl::Clip> party();
std::span<const pl::Clip> action();
std::span<const pl::Clip> arm();

}  // namespace content::clipsets
