/*
 * Turns one pointer sample per frame into down, up and click calls on UI objects. process()
 * raycasts the canvases, climbs from the object hit to the nearest one with a matching handler,
 * and remembers who took the press until the release. The list of enabled systems is shared by all
 * instances.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reset.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace pl {

namespace {
std::vector<EventSystem*> gEnabledSystems;
const bool kEventSystemReset = Reset::add([] { gEnabledSystems.clear(); });
}  // namespace

EventSystem* EventSystem::current() { return gEnabledSystems.empty() ? nullptr : gEnabledSystems.back(); }

bool EventSystem::anyEnabledBesides(const EventSystem* self) {
    return std::any_of(gEnabledSystems.begin(), gEnabledSystems.end(), [self](const EventSystem* e) { return e != self; });
}

void EventSystem::OnEnable() { gEnabledSystems.push_back(this); }

// Clearing pressing_ drops a press in progress: a release that arrives after re-enabling is
// ignored until there is a new press.
void EventSystem::OnDisable() {
    gEnabledSystems.erase(std::remove(gEnabledSystems.begin(), gEnabledSystems.end(), this), gEnabledSystems.end());
    pressing_ = false;
    overUi_ = false;
}

GameObject* EventSystem::raycast(glm::vec2 screen) {
    const std::vector<Canvas*>& canvases = Canvas::sorted();
    // Walks backwards because sorted() puts the highest canvas last. tree_ is rebuilt for each
    // canvas tried, and the first hit ends the search.
    for (size_t i = canvases.size(); i-- > 0;) {
        tree_.build(*canvases[i]);
        if (Graphic* hit = tree_.raycast(screen)) return &hit->gameObject();
    }
    return nullptr;
}

template <class Handler>
GameObject* EventSystem::handlerAbove(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        for (const auto& c : o->components())
            if (c->isActiveAndEnabled() && dynamic_cast<Handler*>(c.get())) return o;
    return nullptr;
}

template <class Handler, class Call>
void EventSystem::send(GameObject* target, Call call) {
    if (!target) return;
    // Handlers may destroy objects or change the tree: take the list first, check each before calling.
    handlers_.clear();
    for (const auto& c : target->components())
        if (dynamic_cast<Handler*>(c.get())) handlers_.emplace_back(c.get());
    for (size_t i = 0; i < handlers_.size(); ++i) {
        Component* c = handlers_[i].get();
        // Activity is tested here rather than while collecting, so a handler disabled by an
        // earlier one in the same round is skipped.
        if (c && c->isActiveAndEnabled()) call(*dynamic_cast<Handler*>(c));
    }
}

void EventSystem::process(glm::vec2 position, bool pressed, bool released) {
    GameObject* hit = raycast(position);
    overUi_ = hit != nullptr;
    data_.position = position;
    data_.pointerCurrentRaycast = hit;
    if (pressed) {
        data_.pressPosition = position;
        GameObject* down = handlerAbove<IPointerDownHandler>(hit);
        clickFocus_ = handlerAbove<IPointerClickHandler>(hit);
        // An object with only a click handler still takes the press, and so can receive the up
        // call too.
        press_ = down ? down : clickFocus_.get();
        pressing_ = true;
        data_.pointerPress = press_.get();
        send<IPointerDownHandler>(down, [this](IPointerDownHandler& h) { h.OnPointerDown(data_); });
    }
    if (released && pressing_) {
        pressing_ = false;
        data_.pointerPress = press_.get();
        // The up call goes to the object that took the press, wherever the pointer is by now.
        send<IPointerUpHandler>(press_.get(), [this](IPointerUpHandler& h) { h.OnPointerUp(data_); });
        // The tree may have changed in the up handlers.
        data_.pointerCurrentRaycast = hit = raycast(position);
        GameObject* click = handlerAbove<IPointerClickHandler>(hit);
        // Without the null test, a press and release both over empty space would compare equal.
        if (click && click == clickFocus_.get())
            send<IPointerClickHandler>(click, [this](IPointerClickHandler& h) { h.OnPointerClick(data_); });
        press_.reset();
        clickFocus_.reset();
        data_.pointerPress = nullptr;
    }
}

}  // namespace pl
