/*
 * Keeps one process-wide queue and runs it from an engine module that the dispatcher object owns.
 * Enqueue appends under the lock and lowers the empty flag; Drain reads that flag and enters
 * DrainQueue only when work waits. The queue lives apart from the object, so actions survive its
 * disabling, while ResetToStart drops them unrun.
 */
#include "monetization/services/ThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "monetization/services/AdConstants.h"
#include "monetization/services/MonetizationLogger.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reset.h"
#include "platform/services/AppMetrica.h"
#include "platform/services/SdkThreads.h"

namespace {
// Re-entrant: an action that enqueues during the drain takes the lock again on the same thread.
struct Queue {
    std::recursive_mutex lock;
    std::deque<ThreadDispatcher::Action> adEventsQueue;
};

Queue& queue() {
    // Built on first use, so an Enqueue during static initialization still finds a constructed
    // queue.
    static Queue q;
    return q;
}

constexpr const char* kUnknownException = "unknown exception";

void reportFailure(std::string_view message, const std::string& trace) {
    if (AdConstants::UseLogs()) {
        MonetizationLogger::LogError(std::string("Dispatcher : Message = ").append(message));
        MonetizationLogger::LogError(trace);
    } else {
        // With logs off only the trace is sent; for a standard exception it already contains the
        // message.
        pl::AppMetrica::reportError("Dispatcher", trace);
    }
}

}  // namespace

const bool ThreadDispatcher::kResetRegistered = pl::Reset::add(&ThreadDispatcher::ResetToStart);

void ThreadDispatcher::ResetToStart() {
    pl::SdkThreads::stopAll();  // producers on service threads first, or they refill the queue
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    q.adEventsQueue.clear();
    adEventsQueueEmpty.store(true);
    isInitialized = false;
}

void ThreadDispatcher::Initialize() {
    if (isInitialized) return;
    isInitialized = true;
    pl::GameObject& object = pl::GameObject::create("Thread Dispatcher");
    object.addComponent<ThreadDispatcher>();
    object.dontDestroyOnLoad();
}

void ThreadDispatcher::Enqueue(Action action) {
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    q.adEventsQueue.push_back(std::move(action));
    // Only a drain sets it true, under this lock; skipping redundant stores keeps the line unshared.
    if (adEventsQueueEmpty.load()) adEventsQueueEmpty.store(false);
}

void ThreadDispatcher::DrainQueue() {
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    while (!q.adEventsQueue.empty()) {
        // Taken off the queue before it runs: an action that throws is not run again, and one that
        // calls Drain itself goes on with the next action instead of repeating itself.
        Action action = std::move(q.adEventsQueue.front());
        q.adEventsQueue.pop_front();
        // Calling an empty std::function would throw and be reported as a failure.
        if (!action) continue;
        try {
            action();
        } catch (const std::exception& e) {
            reportFailure(e.what(), ExceptionTrace(e));
        } catch (...) {
            reportFailure(kUnknownException, kUnknownException);
        }
    }
    adEventsQueueEmpty.store(true);
}

// The engine is given a pointer to a member of this component, so OnDisable must remove it before
// the component is gone.
void ThreadDispatcher::OnEnable() { pl::Engine::current().addModule(&drain_); }

void ThreadDispatcher::OnDisable() {
    pl::Engine::current().removeModule(&drain_);
    // Lets a later Initialize create a new dispatcher, which then runs whatever is still queued.
    isInitialized = false;
}
