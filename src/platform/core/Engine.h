#pragma once
// The frame loop. One frame, in this order:
//  1 input  2 fixed steps (FixedUpdate, physics)  3 Start, Update  4 routines  5 tweens
//  6 animation and IK  7 LateUpdate, then after-late modules (dispatcher)  8 render  9 destroys, scene load
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace pl {

class Component;
class GameObject;
void destroy(Object*);
void destroy(Object*, float);
void destroyImmediate(Object*);
class Scene;
class RoutineScheduler;
class TweenManager;

struct EngineConfig {
    /// Seconds per frame for a fixed-step clock; 0 measures real time.
    float fixedFrameDt = 0;
    /// Frames per second to pace a real-time loop to; 0 runs unpaced.
    int targetFrameRate = 60;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    /// Destroys every scene and resets all class-wide state to its start.
    ~Engine();
    /// Ends the run: the modules run what they hold, the services stop, then every object of every scene is destroyed now (OnDisable,
    /// OnDestroy), e.g. before the window closes. No service callback reaches an object being destroyed.
    void unloadAll();
    static Engine& current();
    static bool exists();

    /// One whole frame. With a real clock, dt is measured; pass a value to force it.
    void runFrame();
    void runFrames(int n);
    /// Runs frames until `seconds` of real (loop) time have passed.
    void runFor(float seconds);

    /// Joins the phases from the next one it reaches: a phase that is running does not call it.
    void addModule(EngineModule* module);
    /// Leaves at once: a phase that is running calls it no more.
    void removeModule(EngineModule* module);

    void setFixedFrameDt(float dt) { config_.fixedFrameDt = dt; }
    void setTargetFrameRate(int fps) { config_.targetFrameRate = fps; }
    int targetFrameRate() const { return config_.targetFrameRate; }
    /// While held (another screen covers the app) a frame runs only input, render and its end: no fixed
    /// steps, Start, Update, routines, tweens, animation, LateUpdate or after-late modules; game time
    /// stands still, real time goes on.
    void holdGame(bool held) { gameHeld_ = held; }
    bool gameHeld() const { return gameHeld_ || inBackground_; }
    /// The app left for another one (true) and came back (false), as on a phone: the focus goes and
    /// comes back by the window's path, and in between no game frames run; real time and services go on.
    void setInBackground(bool away);
    bool inBackground() const { return inBackground_; }
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    /// Sends OnApplicationFocus to every live component that overrides it.
    void notifyFocus(bool focused);
    /// The window's focus events are sent on with notifyFocus, except while a phone screen (an ad, a
    /// form) is over the app: that screen took the focus, and gives it back when it goes, if the window
    /// has it then.
    void setWindowFocused(bool focused);
    void setScreenOver(bool over);
    /// Calls OnGUI of every live component that overrides it (for the immediate-mode layer).
    void forEachGUI(const std::function<void(Component&)>& visit);
    /// Whether any live component overrides OnGUI.
    bool hasGUI() const;

    RoutineScheduler& routines() { return *routines_; }
    TweenManager& tweens() { return *tweens_; }
    Scene& activeScene() { return *active_; }
    Scene& persistentScene() { return *persistent_; }

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend void destroy(Object*);
    friend void destroy(Object*, float);
    friend void destroyImmediate(Object*);
    enum List { kUpdate, kLate, kFixed, kGUI, kListCount };

    /// Marks live, joins the hook lists, OnEnable, queues Start.
    void registerLive(Component& c);
    /// Leaves the hook lists, OnDisable.
    void unregisterLive(Component& c);
    /// A component is being freed: drop every trace of it.
    void forget(Component& c);
    void leaveLists(Component& c);
    void queueDestroy(Object& target);
    void queueDelayedDestroy(Object& target, double atTime);
    void advanceClocks();
    void fixedSteps();
    void startPending();
    /// Phases 2 to 7, which a held game skips.
    void gamePhases();
    template <void (Component::*Hook)()>
    void callList(List list);
    /// Calls one phase on the modules registered when it began, in order.
    template <class... Args>
    void forEachModule(void (EngineModule::*phase)(Args...), Args... args);
    void joinLists(Component& c);
    void endOfFrame();
    void compactLists();
    void performSceneLoad();

    EngineConfig config_;
    std::vector<EngineModule*> modules_;
    // One snapshot per nesting depth of phases; each keeps its capacity, so a steady frame allocates nothing.
    // A deque, so a deeper phase adding its snapshot leaves the ones being walked where they are.
    std::deque<std::vector<EngineModule*>> moduleSnapshots_;
    size_t phaseDepth_ = 0;
    uint64_t moduleRemovals_ = 0;
    std::vector<Component*> lists_[kListCount];
    bool listsDirty_ = false;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    struct Delayed {
        Ref<Object> target;
        double at;
    };
    std::vector<Delayed> delayedDestroy_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    int pendingScene_ = -1;
    double fixedAccumulator_ = 0;
    int64_t lastTicks_ = 0;
    bool quitRequested_ = false;
    bool gameHeld_ = false;
    bool inBackground_ = false;
    bool windowFocused_ = true;
    bool screenOver_ = false;
};

}  // namespace pl
