#pragma once
// Routes the primary pointer (mouse or first finger) to the UI: a press goes to the nearest pointer-
// down handler at or above the topmost element hit, the release to whatever took the press, and a click
// when press and release meet the same click handler. Canvases are searched from the highest
// sortingOrder down. One event system is current at a time (the last enabled).
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/UiTree.h"

namespace pl {

class EventSystem final : public Component {
public:
    static EventSystem* current();
    /// An event system other than `self` is enabled.
    static bool anyEnabledBesides(const EventSystem* self);

    /// The topmost element under the screen point that takes raycasts, or null.
    GameObject* raycast(glm::vec2 screen);
    /// The primary pointer was over such an element at the last routed frame.
    bool isPointerOverGameObject() const { return overUi_; }
    /// One frame of the primary pointer, pixels bottom-left origin. A press and a release in the same
    /// frame are handled in that order. The UI module calls this from the input state every frame.
    void process(glm::vec2 position, bool pressed, bool released);

    void OnEnable() override;
    void OnDisable() override;

private:
    template <class Handler>
    static GameObject* handlerAbove(GameObject* from);
    template <class Handler, class Call>
    void send(GameObject* target, Call call);

    UiTree tree_;
    PointerEventData data_;
    Ref<GameObject> press_;       // took the press (down handler, or the click handler)
    Ref<GameObject> clickFocus_;  // click handler found under the press
    bool pressing_ = false;
    bool overUi_ = false;
    std::vector<Ref<Component>> handlers_;
};

}  // namespace pl
