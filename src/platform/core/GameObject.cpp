/*
 * Keeps the tree of scene objects and carries activity changes and destruction down to their
 * components. An object is owned by its parent's child list or its scene's root list, so a move
 * takes the owning pointer out of one list and puts it into another. Activity flows from the top:
 * refreshActive compares the wanted state with the stored one, wakes or stops the components, then
 * recurses. Destruction runs the hooks over the whole subtree first and frees it afterwards.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Guard.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace pl {

GameObject::GameObject(std::string name, bool active)
    : name_(std::move(name)), activeSelf_(active), transform_(*this) {}

GameObject::~GameObject() {
    // Children go first, while this object's components and transform still exist.
    children_.clear();
    components_.clear();
}

GameObject& place(std::unique_ptr<GameObject> owned, Transform* parent) {
    GameObject& go = *owned;
    if (parent) {
        GameObject& p = parent->gameObject();
        go.setSceneRecursive(p.scene());
        p.children_.push_back(std::move(owned));
        go.parent_ = &p;
        go.refreshActive(p.activeInHierarchy());
    } else {
        Scene& s = Engine::current().activeScene();
        go.setSceneRecursive(&s);
        s.roots_.push_back(std::move(owned));
        // activeInHierarchy_ starts false, so this call turns a new object on; for one made by
        // createInactive it returns early, and the object sleeps until setActive(true).
        go.refreshActive(true);
    }
    return go;
}

GameObject& GameObject::create(std::string name, Transform* parent) {
    return place(std::unique_ptr<GameObject>(new GameObject(std::move(name), true)), parent);
}

GameObject& GameObject::createInactive(std::string name, Transform* parent) {
    return place(std::unique_ptr<GameObject>(new GameObject(std::move(name), false)), parent);
}

template <class Pred>
static GameObject* search(const std::vector<std::unique_ptr<GameObject>>& list, const Pred& pred) {
    for (auto& o : list) {
        // Skips the whole branch, as nothing below an inactive object is active.
        if (!o->activeInHierarchy()) continue;
        if (pred(*o)) return o.get();
        if (auto* hit = search(o->children(), pred)) return hit;
    }
    return nullptr;
}

template <class Pred>
static GameObject* searchScenes(const Pred& pred) {
    Engine& e = Engine::current();
    if (auto* hit = search(e.activeScene().roots(), pred)) return hit;
    return search(e.persistentScene().roots(), pred);
}

GameObject* GameObject::find(std::string_view name) {
    return searchScenes([&](const GameObject& o) { return o.name() == name; });
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    return searchScenes([&](const GameObject& o) { return o.tag() == tag; });
}

void GameObject::setLayer(int layer) {
    PL_FAIL_COND_MSG(layer < 0 || layer > 31, "GameObject \"" + name_ + "\": layer " + std::to_string(layer) +
                                                  " is outside 0-31; it stays " + std::to_string(layer_));
    layer_ = layer;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root counts as being under an active parent. Below an inactive parent only activeSelf_
    // changes: false && true is still false, so no hook runs until the parent wakes.
    refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void GameObject::attach(std::unique_ptr<Component> owned, uint32_t hooks) {
    Component& c = *owned;
    c.owner_ = this;
    c.hooks_ = hooks;
    components_.push_back(std::move(owned));
    // On an inactive object, Awake waits until refreshActive turns the object on.
    if (!activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    // Awake may have switched the object off, disabled the component or already made it live, so
    // all three are checked afterwards.
    if (c.enabled_ && activeInHierarchy_ && !c.live_) Engine::current().registerLive(c);
}

void GameObject::refreshActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::current();
    // Index loops: a hook may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.Awake();
            }
            if (c.enabled_ && !c.live_ && activeInHierarchy_) engine.registerLive(c);
        } else {
            leaveFrame(c);
        }
    }
    // Passes the stored flag instead of `now`, since a hook above may have switched the object
    // again.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->refreshActive(activeInHierarchy_);
}

void GameObject::leaveFrame(Component& c) {
    Engine& engine = Engine::current();
    if (c.live_) engine.unregisterLive(c);
    // Runs even when the component was not live, and after OnDisable, so routines started there
    // stop too.
    engine.routines().stopOwner(c);
}

void GameObject::retire(Component& c) {
    leaveFrame(c);
    if (c.awoken_ && !c.destroyed_) {
        // Set before the hook, so a nested call cannot run OnDestroy twice. A component that never
        // awoke gets no OnDestroy.
        c.destroyed_ = true;
        c.OnDestroy();
    }
}

void GameObject::setSceneRecursive(Scene* s) {
    scene_ = s;
    for (auto& c : children_) c->setSceneRecursive(s);
}

std::unique_ptr<GameObject> GameObject::detachChild(GameObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == &child; });
    if (it == children_.end()) return nullptr;
    auto owned = std::move(*it);
    children_.erase(it);
    child.parent_ = nullptr;
    return owned;
}

std::unique_ptr<GameObject> detachFromOwner(GameObject& go) {
    if (go.parent()) return go.parent()->detachChild(go);
    Scene* s = go.scene();
    if (!s) return nullptr;
    auto& roots = s->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [&](auto& p) { return p.get() == &go; });
    if (it == roots.end()) return nullptr;
    auto owned = std::move(*it);
    roots.erase(it);
    return owned;
}

void GameObject::setParentObject(GameObject* newParent) {
    if (newParent == parent_) return;
    // Climbs from the new parent to its root. With A over B over C, moving A under C visits C, B,
    // then A, and the move is refused.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    auto owned = detachFromOwner(*this);
    if (!owned) return;
    if (newParent) {
        setSceneRecursive(newParent->scene_);
        newParent->children_.push_back(std::move(owned));
        parent_ = newParent;
        refreshActive(newParent->activeInHierarchy_);
    } else {
        // detachChild leaves scene_ alone, so a child turned root stays in the scene it was in.
        Scene* s = scene_ ? scene_ : &Engine::current().activeScene();
        s->roots_.push_back(std::move(owned));
        refreshActive(true);
    }
}

void GameObject::dontDestroyOnLoad() {
    Scene& persistent = Engine::current().persistentScene();
    if (parent_ || scene_ == &persistent) return;
    auto owned = detachFromOwner(*this);
    if (!owned) return;
    setSceneRecursive(&persistent);
    persistent.roots_.push_back(std::move(owned));
}

void GameObject::notifyDestroy() {
    destroyQueued_ = true;
    for (size_t i = 0; i < components_.size(); ++i) retire(*components_[i]);
    activeInHierarchy_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->notifyDestroy();
}

void destroy(Object* target) {
    if (!target || !Engine::exists()) return;
    // Lets destroyQueued() answer true at once, though the object lives on until the queue is
    // handled.
    if (auto* go = dynamic_cast<GameObject*>(target)) go->destroyQueued_ = true;
    Engine::current().queueDestroy(*target);
}

void destroy(Object* target, float seconds) {
    if (!target || !Engine::exists()) return;
    // Turns the delay into an absolute game time: at 10.0 with 2.5 seconds, the target is due at
    // 12.5.
    Engine::current().queueDelayedDestroy(*target, Time::timeExact() + seconds);
}

void destroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        go->notifyDestroy();
        auto owned = detachFromOwner(*go);  // freed here
        return;
    }
    if (auto* c = dynamic_cast<Component*>(target)) {
        GameObject& owner = c->gameObject();
        GameObject::retire(*c);
        auto& list = owner.components_;
        // Searched only after retire, because OnDestroy may change the list and make an earlier
        // iterator stale.
        auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
        if (it != list.end()) list.erase(it);
    }
}

}  // namespace pl
