/*
 * Drives the game frame by frame: the clocks move, due service answers are handed over, then
 * input, the game phases, rendering and the end of the frame follow in a fixed order. Components
 * take part through per-hook lists that they join once started and leave when disabled. Queued
 * destroys, scene loads and closing the gaps in those lists wait for the end of the frame, when no
 * list is being walked. Time's static values start again with each engine.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/ServiceClock.h"
#include "platform/core/Time.h"
#include "platform/core/Tween.h"

namespace pl {
namespace {
Engine* gCurrent = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;  // avoids a spiral when a frame runs long
constexpr float kMaxFrameDt = 0.25f;

int64_t nowNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(config),
      routines_(std::make_unique<RoutineScheduler>()),
      tweens_(std::make_unique<TweenManager>()),
      active_(std::make_unique<Scene>("Untitled", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
    gCurrent = this;
    Time::time_ = 0;
    Time::realtime_ = 0;
    Time::deltaTime_ = 0;
    Time::unscaledDeltaTime_ = 0;
    Time::timeScale_ = 1;
    Time::feelScale_ = 1;
    Time::frameCount_ = 0;
    lastTicks_ = nowNanos();
    ServiceClock::restart(config_.fixedFrameDt > 0);
}

void Engine::unloadAll() {
    // Modules hear of the end while both scenes are still whole, and every root is notified before
    // either scene is freed.
    forEachModule(&EngineModule::onRunEnding);
    ServiceClock::stopServices();
    for (auto& root : active_->roots_) root->notifyDestroy();
    for (auto& root : persistent_->roots_) root->notifyDestroy();
    active_ = std::make_unique<Scene>("Untitled", -1);
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    pendingDestroy_.clear();
    delayedDestroy_.clear();
    compactLists();
}

Engine::~Engine() {
    // The scenes go while routines_ still exists and gCurrent is still set, so teardown code can
    // reach both; the Reset callbacks run when no engine exists.
    unloadAll();
    active_.reset();
    persistent_.reset();
    routines_.reset();
    tweens_.reset();
    modules_.clear();
    gCurrent = nullptr;
    Reset::all();
}

Engine& Engine::current() {
    if (!gCurrent) Guard::fatal("Engine::current: no engine exists");
    return *gCurrent;
}
bool Engine::exists() { return gCurrent != nullptr; }

void Engine::addModule(EngineModule* module) {
    modules_.push_back(module);
    // Stable, so modules of equal order run in the order they were added.
    std::stable_sort(modules_.begin(), modules_.end(),
                     [](EngineModule* a, EngineModule* b) { return a->order() < b->order(); });
}

void Engine::removeModule(EngineModule* module) {
    modules_.erase(std::remove(modules_.begin(), modules_.end(), module), modules_.end());
    ++moduleRemovals_;
}

// Walks a copy: a module may be added (created on first use) or removed by a module of the same phase.
template <class... Args>
void Engine::forEachModule(void (EngineModule::*phase)(Args...), Args... args) {
    // Each nesting level has its own snapshot, as a module may start another walk from inside a
    // phase. The reference below is held meanwhile, so the container must not move its elements
    // when it grows.
    if (moduleSnapshots_.size() <= phaseDepth_) moduleSnapshots_.emplace_back();
    std::vector<EngineModule*>& snapshot = moduleSnapshots_[phaseDepth_];
    snapshot.assign(modules_.begin(), modules_.end());
    ++phaseDepth_;
    const uint64_t removalsBefore = moduleRemovals_;
    for (EngineModule* module : snapshot) {
        // A removed module may already be gone, so its pointer is only compared, never followed.
        // The search is skipped while nothing was removed.
        const bool stillRegistered =
            moduleRemovals_ == removalsBefore || std::find(modules_.begin(), modules_.end(), module) != modules_.end();
        if (stillRegistered) (module->*phase)(args...);
    }
    --phaseDepth_;
}

void Engine::registerLive(Component& c) {
    c.live_ = true;
    if (c.started_) joinLists(c);
    c.OnEnable();
    // OnEnable may have disabled the component again, hence the second look at live_; startQueued_
    // keeps one that is switched off and on from being queued twice.
    if (!c.started_ && !c.startQueued_ && c.live_) {
        c.startQueued_ = true;
        pendingStart_.emplace_back(c);
    }
}

void Engine::joinLists(Component& c) {
    const uint32_t bits[kListCount] = {kHookUpdate, kHookLateUpdate, kHookFixedUpdate, kHookGUI};
    for (int l = 0; l < kListCount; ++l) {
        if (!(c.hooks_ & bits[l]) || c.listIndex_[l] >= 0) continue;
        c.listIndex_[l] = static_cast<int32_t>(lists_[l].size());
        lists_[l].push_back(&c);
    }
}

// Slots are cleared, not erased, so a list being walked keeps its indices; compactLists closes the gaps.
void Engine::leaveLists(Component& c) {
    for (int l = 0; l < kListCount; ++l) {
        if (c.listIndex_[l] < 0) continue;
        lists_[l][c.listIndex_[l]] = nullptr;
        c.listIndex_[l] = -1;
        listsDirty_ = true;
    }
    c.live_ = false;
}

void Engine::unregisterLive(Component& c) {
    // Out of the lists first, so OnDisable already sees the component as not live.
    leaveLists(c);
    c.OnDisable();
}

void Engine::forget(Component& c) {
    leaveLists(c);
    if (routines_) routines_->stopOwner(c);
}

void Engine::queueDestroy(Object& target) { pendingDestroy_.emplace_back(&target); }
void Engine::queueDelayedDestroy(Object& target, double atTime) { delayedDestroy_.push_back({&target, atTime}); }

void Engine::advanceClocks() {
    float dt;
    if (config_.fixedFrameDt > 0) {
        dt = config_.fixedFrameDt;
    } else {
        const int64_t now = nowNanos();
        if (config_.targetFrameRate > 0) {
            const int64_t frameNanos = 1'000'000'000LL / config_.targetFrameRate;
            const int64_t wait = lastTicks_ + frameNanos - now;
            if (wait > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(wait));
        }
        // Read again because a sleep can overrun. The first frame counts as 0, which leaves out
        // the time since the constructor.
        const int64_t after = nowNanos();
        dt = Time::frameCount_ == 0 ? 0.f : static_cast<float>(after - lastTicks_) * 1e-9f;
        lastTicks_ = after;
    }
    dt = std::min(dt, kMaxFrameDt);
    ++Time::frameCount_;
    Time::unscaledDeltaTime_ = dt;
    Time::deltaTime_ = gameHeld() ? 0.f : dt * Time::timeScale_ * Time::feelScale_;
    Time::realtime_ += dt;
    Time::time_ += Time::deltaTime_;
    fixedAccumulator_ += Time::deltaTime_;
}

void Engine::fixedSteps() {
    const float step = Time::fixedDeltaTime_;
    const float frameDelta = Time::deltaTime_;
    int steps = 0;
    // With a step of 0.02 and 0.05 saved up, two steps run and 0.01 waits for the next frame. The
    // small slack keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        ++steps;
        Time::deltaTime_ = step;
        callList<&Component::FixedUpdate>(kFixed);
        forEachModule(&EngineModule::onFixedStep, step);
    }
    // After the full 8 steps the rest is dropped: of 0.25 at a step of 0.02, 0.16 is run and 0.09
    // is lost.
    if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
    Time::deltaTime_ = frameDelta;
}

void Engine::startPending() {
    // Start may create components; those queue for the next frame.
    std::vector<Ref<Component>> batch;
    batch.swap(pendingStart_);
    for (auto& ref : batch) {
        Component* c = ref.get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->started_) continue;
        if (!c->live_) continue;  // starts when it is next enabled
        // Set before Start, so a component that Start disables and enables again joins the lists
        // rather than the queue.
        c->started_ = true;
        c->Start();
        // Only started components sit in the hook lists, so the per-frame loops test nothing else.
        if (c->live_) joinLists(*c);
    }
}

template <void (Component::*Hook)()>
void Engine::callList(List list) {
    auto& l = lists_[list];
    // The size is read each time round, as a hook can enable a started component and so append to
    // this list.
    for (size_t i = 0; i < l.size(); ++i)
        if (Component* c = l[i]) (c->*Hook)();
}

void Engine::forEachGUI(const std::function<void(Component&)>& visit) {
    auto& l = lists_[kGUI];
    for (size_t i = 0; i < l.size(); ++i)
        if (Component* c = l[i]) visit(*c);
}

bool Engine::hasGUI() const {
    const auto& l = lists_[kGUI];
    return std::any_of(l.begin(), l.end(), [](const Component* c) { return c != nullptr; });
}

void Engine::notifyFocus(bool focused) {
    // Gathered first and called afterwards, as a hook may change the tree being walked; the Ref of
    // a destroyed component tests false.
    std::vector<Ref<Component>> targets;
    auto collect = [&](auto& self, GameObject& o) -> void {
        if (!o.activeInHierarchy()) return;
        for (auto& c : o.components())
            if ((c->hooks() & kHookFocus) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
        for (auto& child : o.children()) self(self, *child);
    };
    for (auto& r : active_->roots_) collect(collect, *r);
    for (auto& r : persistent_->roots_) collect(collect, *r);
    for (auto& t : targets)
        if (t) t->OnApplicationFocus(focused);
}

void Engine::setWindowFocused(bool focused) {
    windowFocused_ = focused;
    if (!screenOver_) notifyFocus(focused);
}

void Engine::setInBackground(bool away) {
    if (away == inBackground_) return;
    inBackground_ = away;
    setWindowFocused(!away);
}

void Engine::setScreenOver(bool over) {
    if (over == screenOver_) return;
    screenOver_ = over;
    // Components have focus only with the window focused and no screen over it, so with the window
    // unfocused a screen coming or going changes nothing for them.
    if (windowFocused_) notifyFocus(!over);
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    for (int l = 0; l < kListCount; ++l) {
        auto& list = lists_[l];
        size_t out = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            if (!list[i]) continue;
            // Of slots A, empty, B, the last moves from 2 to 1, and its stored index must follow
            // or leaveLists would clear the wrong slot.
            list[i]->listIndex_[l] = static_cast<int32_t>(out);
            list[out++] = list[i];
        }
        list.resize(out);
    }
}

void Engine::endOfFrame() {
    if (!delayedDestroy_.empty()) {
        const double now = Time::timeExact();
        for (auto& d : delayedDestroy_)
            if (d.target && now + kClockSlack >= d.at) pendingDestroy_.push_back(d.target);
        std::erase_if(delayedDestroy_, [&](const Delayed& d) { return !d.target || now + kClockSlack >= d.at; });
    }
    // Destroys may queue more destroys; run until none are left.
    while (!pendingDestroy_.empty()) {
        // Swapped out because destroyImmediate may append to pendingDestroy_ while the batch is
        // walked. A Ref is null if an earlier destroy took its target along.
        std::vector<Ref<Object>> batch;
        batch.swap(pendingDestroy_);
        for (auto& ref : batch)
            if (Object* o = ref.get()) destroyImmediate(o);
    }
    if (pendingScene_ >= 0) performSceneLoad();
    compactLists();
    forEachModule(&EngineModule::onEndOfFrame);
}

void Engine::runFrame() {
    advanceClocks();
    // Service answers due by now are handed over before the frame uses them, covered or not.
    ServiceClock::reach(Time::realtime_, Time::frameCount_, config_.fixedFrameDt > 0);
    forEachModule(&EngineModule::onInput);
    if (!gameHeld()) gamePhases();
    forEachModule(&EngineModule::onRender);
    endOfFrame();
}

void Engine::gamePhases() {
    // Starting comes after the fixed steps and before Update, so a new component gets Update in
    // the frame it starts but FixedUpdate from the next one.
    fixedSteps();
    startPending();
    callList<&Component::Update>(kUpdate);
    routines_->tick();
    tweens_->advance(Time::deltaTime_, Time::unscaledDeltaTime_);
    forEachModule(&EngineModule::onAnimate);
    callList<&Component::LateUpdate>(kLate);
    forEachModule(&EngineModule::onAfterLateUpdate);
}

void Engine::runFrames(int n) {
    for (int i = 0; i < n && !quitRequested_; ++i) runFrame();
}

void Engine::runFor(float seconds) {
    // Measured on realtime_, which moves on even while the game is held, so a hold does not
    // lengthen the run.
    const double end = Time::realtime_ + seconds;
    while (Time::realtime_ + kClockSlack < end && !quitRequested_) runFrame();
}

}  // namespace pl
