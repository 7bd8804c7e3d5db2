#pragma once
// One background thread per simulated service: posted jobs run in order of their due time on the
// service clock (FIFO when equal), so a service's answers arrive off the main thread after the latency its
// profile asks for. While a fixed-step engine drives the clock, due jobs of all workers run one at a time,
// in (due time, post order), while the engine's frame waits: the same run gives the same timeline.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace pl {

class ServiceWorker {
public:
    using Job = std::function<void()>;

    /// `name` shows in diagnostics; the thread starts with the first post.
    explicit ServiceWorker(std::string name);
    /// Stops: pending jobs are dropped, a running job finishes first.
    ~ServiceWorker();
    ServiceWorker(const ServiceWorker&) = delete;
    ServiceWorker& operator=(const ServiceWorker&) = delete;

    /// Runs `job` on the worker after `delaySeconds` of service-clock time (0: as soon as it is free).
    /// Ignored once stopped. A job that throws is reported on stderr and the worker goes on.
    void post(Job job, double delaySeconds = 0);
    /// Drops pending jobs, waits for a running one and joins the thread; later posts are ignored.
    void stop();
    /// True inside a job whose worker is being stopped: a long job (an HTTP GET) polls it to end early,
    /// so stopping never waits for a whole time-out. False off the workers' threads.
    static bool stopRequested();
    /// Waits until no job is pending or running, or `timeoutSeconds` passed. True when idle.
    /// While the engine drives the clock, jobs not yet due wait for frames: idle means nothing is due.
    bool waitIdle(double timeoutSeconds = 5);

    /// Stops every live worker (class-wide state resets call it first, so no service thread
    /// hands work over while that state is being cleared).
    static void stopAll();
    /// waitIdle on every live worker; true when all became idle in time.
    static bool waitAllIdle(double timeoutSeconds = 5);
    /// Runs every job of every worker due at the service clock's time, one at a time (engine-driven clock).
    static void runDueJobs();
    /// Runs `job` on the main thread at the start of the next frame (after the due jobs): for SDK work that
    /// only the main thread may do, such as opening a screen.
    static void postToMainThread(Job job);
    /// The engine's frame step: due jobs (engine-driven clock), then the main-thread jobs, in post order.
    static void onFrame();
    /// Every worker looks at the clock again (it changed between wall and engine-driven).
    static void wakeAll();

private:
    using Key = std::pair<double, uint64_t>;  // due time, post order
    void run();
    void wakeUp();
    bool frontDue(double now, Key& key);
    static ServiceWorker* nextDue(double now);
    void runFront();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Key, Job> jobs_;
    std::thread thread_;
    bool granted_ = false;              // the engine-driven clock let the front job run
    bool running_ = false;              // a job is executing
    std::atomic<bool> stopped_{false};  // also read, without the lock, by stopRequested()
};

}  // namespace pl
