/*
 * Collects the buttons below each root object of the active scene and derives a readable name for
 * a button.
 */
#include "tools/SceneButtons.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace content {

std::vector<pl::Button*> activeButtons() {
    std::vector<pl::Button*> buttons;
    // Each root adds to the same list, so the buttons stay in root order.
    for (const auto& root : pl::SceneManager::activeScene().roots()) root->getComponentsInChildren(buttons);
    return buttons;
}

std::string buttonLabel(const pl::Button& button) {
    const pl::Text* text = button.gameObject().getComponentInChildren<pl::Text>();
    return text ? text->text() : button.gameObject().name();
}

}  // namespace content
