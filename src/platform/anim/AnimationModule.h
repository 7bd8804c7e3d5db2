#pragma once
// Frame phase 6: steps every enabled animator (clip, then IK pass). Add one to the engine:
// Engine::current().addModule(&module). Animators register themselves while enabled.
#include <cstddef>

#include "platform/core/EngineModule.h"

namespace pl {

class Animator;

class AnimationModule final : public EngineModule {
public:
    void onAnimate() override;

    static void track(Animator& animator);
    static void untrack(Animator& animator);
    /// Enabled animators right now.
    static size_t trackedCount();
};

}  // namespace pl
