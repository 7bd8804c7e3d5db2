/*
 * Finds an object by name and invokes its button's click callbacks directly, without simulating a
 * pointer; a missing, disabled or non-interactable button gives false and runs nothing.
 */
#include "tools/ButtonPress.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"

namespace content {

bool pressButton(std::string_view name) {
    pl::GameObject* go = pl::GameObject::find(name);
    pl::Button* button = go ? go->getComponent<pl::Button>() : nullptr;
    if (!button || !button->isInteractable() || !button->enabled()) return false;
    button->onClick.invoke();
    return true;
}

}  // namespace content
