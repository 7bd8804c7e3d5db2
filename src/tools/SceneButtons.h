#pragma once
// The buttons a player can see in the active scene, and how a report names them.
#include <string>
#include <vector>

namespace pl {
class Button;
}

namespace content {

/// Every button under an active object of the active scene.
std::vector<pl::Button*> activeButtons();
/// The button's label, or its object's name when it has none (an icon).
std::string buttonLabel(const pl::Button& button);

}  // namespace content
