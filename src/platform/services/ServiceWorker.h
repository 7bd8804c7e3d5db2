#pragma once
// One background thread per simulated service: posted jobs run in order of their due time (FIFO when
// equal), so a service's answers arrive off the main thread after the latency its profile asks for.
#include <chrono>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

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

    /// Runs `job` on the worker after `delaySeconds` of real time (0: as soon as it is free).
    /// Ignored once stopped. A job that throws is reported on stderr and the worker goes on.
    void post(Job job, double delaySeconds = 0);
    /// Drops pending jobs, waits for a running one and joins the thread; later posts are ignored.
    void stop();
    /// True inside a job whose worker is being stopped: a long job (an HTTP GET) polls it to end early,
    /// so stopping never waits for a whole time-out. False off the workers' threads.
    static bool stopRequested();
    /// Waits until no job is pending or running, or `timeoutSeconds` passed. True when idle.
    bool waitIdle(double timeoutSeconds = 5);

    /// Stops every live worker (class-wide state resets call it first, so no service thread
    /// hands work over while that state is being cleared).
    static void stopAll();
    /// waitIdle on every live worker; true when all became idle in time.
    static bool waitAllIdle(double timeoutSeconds = 5);

private:
    using Clock = std::chrono::steady_clock;
    void run();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::multimap<Clock::time_point, Job> jobs_;
    std::thread thread_;
    bool running_ = false;  // a job is executing
    std::atomic<bool> stopped_{false};  // also read, without the lock, by stopRequested()
};

}  // namespace pl
