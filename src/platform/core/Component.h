#pragma once
// Behaviour attached to a GameObject. Override only the hooks you need: the engine visits a
// component in a per-frame list only when its class overrides that hook.
#include <cstdint>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace pl {

class GameObject;
class Transform;
struct Collision;

enum HookBit : uint32_t {
    kHookUpdate = 1u << 0,
    kHookLateUpdate = 1u << 1,
    kHookFixedUpdate = 1u << 2,
    kHookCollision = 1u << 3,
    kHookAnimatorIK = 1u << 4,
    kHookFocus = 1u << 5,
    kHookGUI = 1u << 6,
};

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const { return live_; }
    uint32_t hooks() const { return hooks_; }

    template <class T>
    T* getComponent() const;

    /// Runs the routine until its first wait; it resumes each frame after Update until done.
    /// It stops when this component's object is destroyed or deactivated.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle handle);
    void stopAllRoutines();

    // Hooks, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnAnimatorIK(int /*layer*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnGUI() {}

private:
    friend class GameObject;
    friend class Engine;
    friend void destroyImmediate(Object*);

    GameObject* owner_ = nullptr;
    uint32_t hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool live_ = false;       // cached isActiveAndEnabled
    bool destroyed_ = false;  // OnDestroy has run
    int32_t listIndex_[4] = {-1, -1, -1, -1};
};

/// Which hooks a component class overrides, known at compile time from the member pointer types.
template <class T>
constexpr uint32_t hooksOf() {
    uint32_t h = 0;
    if (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kHookUpdate;
    if (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kHookLateUpdate;
    if (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kHookFixedUpdate;
    if (!std::is_same_v<decltype(&T::OnCollisionEnter), void (Component::*)(const Collision&)>) h |= kHookCollision;
    if (!std::is_same_v<decltype(&T::OnAnimatorIK), void (Component::*)(int)>) h |= kHookAnimatorIK;
    if (!std::is_same_v<decltype(&T::OnApplicationFocus), void (Component::*)(bool)>) h |= kHookFocus;
    if (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) h |= kHookGUI;
    return h;
}

}  // namespace pl

#include "platform/core/GameObject.h"
