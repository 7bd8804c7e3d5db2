#pragma once
// Frame phase 6: steps every enabled animator (clips and IK callbacks, then one IK solve for all).
// Add one to the engine: Engine::current().addModule(&module). Animators register themselves while enabled.
#include <cstddef>
#include <cstdint>

#include "platform/core/EngineModule.h"

namespace pl {

class Animator;

class AnimationModule final : public EngineModule {
public:
    void onAnimate() override;
    /// One step of dt seconds for every enabled animator: all clips and IK callbacks, then one shared solve.
    static void step(float dt);

    static void track(Animator& animator);
    static void untrack(Animator& animator);
    /// Enabled animators right now.
    static size_t trackedCount();

private:
    static void solveWaiting(uint64_t destroyedBefore);
};

}  // namespace pl
