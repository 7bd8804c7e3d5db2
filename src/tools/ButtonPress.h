#pragma once
// Presses a button by its object's name, as a finger on it would, for runs driven from the command line.
#include <string_view>

namespace content {

/// False when no active object of that name has a button that takes presses now.
bool pressButton(std::string_view name);

}  // namespace content
