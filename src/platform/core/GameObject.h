#pragma once
// A node of a scene: name, tag, layer, active flag, a Transform, components and child objects
// (owned). Main thread only.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace pl {

class Scene;
class GameObject;
void destroy(Object* target);
void destroyImmediate(Object* target);

class GameObject final : public Object {
public:
    /// A new active root object in the active scene, or a child of parent.
    static GameObject& create(std::string name, Transform* parent = nullptr);
    /// Same, but starting inactive: build a tree under it, then setActive(true) to wake it all at once.
    static GameObject& createInactive(std::string name, Transform* parent = nullptr);
    /// First active object with this name in the loaded scenes.
    static GameObject* find(std::string_view name);
    static GameObject* findWithTag(std::string_view tag);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    /// 0–31; used by physics masks. Another value is refused and the layer kept.
    int layer() const { return layer_; }
    void setLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Keeps this root object (and its children) alive across scene loads.
    void dontDestroyOnLoad();

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& c = *owned;
        attach(std::move(owned), hooksOf<T>());
        return c;
    }
    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    void getComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        getComponents(out);
        for (auto& child : children_) child->getComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* getComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool destroyQueued() const { return destroyQueued_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    friend void destroy(Object*);
    friend void destroyImmediate(Object*);
    friend GameObject& place(std::unique_ptr<GameObject>, Transform*);
    friend std::unique_ptr<GameObject> detachFromOwner(GameObject&);
    GameObject(std::string name, bool active);

    void attach(std::unique_ptr<Component> c, uint32_t hooks);
    void refreshActive(bool parentActive);
    void setParentObject(GameObject* newParent);
    void notifyDestroy();
    /// A component stops taking part in the frame: hook lists, OnDisable, routines.
    static void leaveFrame(Component& c);
    /// Every path that ends a component: it leaves the frame, then OnDestroy runs once.
    static void retire(Component& c);
    std::unique_ptr<GameObject> detachChild(GameObject& child);
    void setSceneRecursive(Scene* s);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyQueued_ = false;
    Transform transform_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
};

/// Removes an object or component at the end of this frame.
void destroy(Object* target);
/// Removes after `seconds` of game time.
void destroy(Object* target, float seconds);
/// Removes within the call; avoid while the target's own hooks are running.
void destroyImmediate(Object* target);

}  // namespace pl

template <class T>
T* pl::Component::getComponent() const {
    return owner_->template getComponent<T>();
}
