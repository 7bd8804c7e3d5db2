#pragma once
// A subsystem that takes part in the frame: physics, input, animation, rendering, dispatch.
// Each phase is called in the frame order the Engine documents; override only what you use.

namespace pl {

class EngineModule {
public:
    virtual ~EngineModule() = default;
    /// Phase 1: poll devices and fill the pointer state.
    virtual void onInput() {}
    /// Phase 2, once per fixed step after FixedUpdate: step, raise contacts, sync kinematic bodies.
    virtual void onFixedStep(float /*dt*/) {}
    /// Phase 6: evaluate animators, then the IK pass.
    virtual void onAnimate() {}
    /// Phase 7, after every LateUpdate.
    virtual void onAfterLateUpdate() {}
    /// Phase 8: draw 3D, UI, then the immediate-mode layer.
    virtual void onRender() {}
    /// Phase 9, after deferred destroys and any scene load.
    virtual void onEndOfFrame() {}
    /// Once as the run ends, before the services stop and the objects go: run what is held for later
    /// (a cover up at the end holds the after-late phase).
    virtual void onRunEnding() {}
    /// Lower runs first within a phase.
    virtual int order() const { return 0; }
};

}  // namespace pl
