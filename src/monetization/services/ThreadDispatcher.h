#pragma once
// Hands callbacks that SDKs deliver on their own threads over to the main thread: Enqueue from any
// thread; the dispatcher object runs the queued actions in order once per frame, after every LateUpdate.
// One queue per process. An idle frame costs one atomic load and takes no lock.
//
// The drain holds the queue's lock while the actions run, on purpose; do not release it around them.
// A producer thread that enqueues meanwhile waits until the drain ends, and its action runs next frame:
// so a drain runs only what was queued before it (and what its own actions enqueue), busy SDK threads
// cannot keep it going, and the "empty" flag it sets at the end cannot hide an action queued mid-drain.
// The lock is recursive, so an action may enqueue more. Keep actions short: producers wait on them.
#include <atomic>
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/EngineModule.h"

class ThreadDispatcher : public pl::Component {
public:
    using Action = std::function<void()>;

    /// Main thread. Creates the dispatcher object "Thread Dispatcher" (survives scene loads) unless one exists.
    static void Initialize();
    /// Any thread. Appends `action` (null is accepted and skipped); never runs it here, even on the main
    /// thread. Actions queued before Initialize wait for the first frame after it.
    static void Enqueue(Action action);
    /// Main thread: runs every queued action, and those they enqueue, in order. A throwing action is
    /// logged (UseLogs) or reported to AppMetrica, and the next one runs. The dispatcher object calls it
    /// each frame after all LateUpdates.
    static void Drain() {
        if (adEventsQueueEmpty.load()) return;
        DrainQueue();
    }

    /// A dispatcher object exists (false again once it is disabled).
    static inline bool isInitialized = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void DrainQueue();
    static void ResetToStart();
    static const bool kResetRegistered;

    struct AfterLateUpdate final : pl::EngineModule {
        void onAfterLateUpdate() override { Drain(); }
        /// What SDKs handed over while an ad covered the app (its revenue) still runs before the end.
        void onRunEnding() override { Drain(); }
    };
    AfterLateUpdate drain_;

    /// False from an Enqueue until a drain has emptied the queue; read without the lock.
    static inline std::atomic<bool> adEventsQueueEmpty{true};
};
