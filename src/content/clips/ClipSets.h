#pragma once
// The clip files' tables, gathered and ordered by the clip library.
#include <span>

#include "platform/anim/Clip.h"

namespace pl::clipsets {

std::span<const Clip> calm();
std::span<const Clip> party();
std::span<const Clip> action();
std::span<const Clip> arm();

}  // namespace pl::clipsets
