/*
 * Keeps a component's state in step with the engine: enabling changes its place among the live
 * components, routines run under its ownership, and destruction makes the engine forget it.
 */
#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/RoutineScheduler.h"

namespace pl {

Component::~Component() {
    if (Engine::exists()) Engine::current().forget(*this);
}

Transform& Component::transform() const { return owner_->transform(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // On an inactive object only the flag changes.
    if (!owner_ || !owner_->activeInHierarchy() || destroyed_) return;
    Engine& engine = Engine::current();
    if (on && !live_)
        engine.registerLive(*this);
    else if (!on && live_)
        engine.unregisterLive(*this);
}

RoutineHandle Component::startRoutine(Routine routine) {
    // A disabled component may still start routines while its object is active.
    if (!live_ && !(owner_ && owner_->activeInHierarchy())) return {};
    return Engine::current().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle handle) { Engine::current().routines().stop(handle); }

void Component::stopAllRoutines() { Engine::current().routines().stopOwner(*this); }

}  // namespace pl
