#pragma once
// The physics engine module: one Bullet world per Engine. It is created on first use (any collider,
// body or joint; casts never create it) and joins Engine::current(); the engine's shutdown frees it
// with every other class-wide state (Reset), after the scenes are gone. The app calls
// PhysicsWorld::instance() once right after creating the Engine, so the module is in place before the
// first frame and is never added while the engine walks its modules.
//
// Each fixed step: kinematic bodies and static colliders take their transforms' poses (dynamic bodies
// whose transforms were moved by code are teleported), Bullet advances one step of dt, dynamic bodies
// write their poses back, and OnCollisionEnter is raised for contacts that began.
#include <memory>

#include "platform/core/EngineModule.h"

namespace pl {

class PhysicsWorld final : public EngineModule {
public:
    /// The current engine's world, created and added as a module on first call.
    static PhysicsWorld& instance();
    /// The world if one exists; never creates it.
    static PhysicsWorld* existing();

    ~PhysicsWorld() override;
    void onFixedStep(float dt) override;

    /// Number of bodies and static colliders in the world (for tests and the overlay).
    int bodyCount() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    PhysicsWorld();
    std::unique_ptr<Impl> impl_;
};

}  // namespace pl
