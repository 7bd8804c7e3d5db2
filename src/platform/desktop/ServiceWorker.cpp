/*
 * Runs delayed jobs on one thread per worker, all listed in a shared registry. On the wall clock
 * each thread sleeps until its front job is due. On the engine's clock the threads wait for a
 * grant: each frame picks the earliest due job of all workers, lets its thread run it and waits
 * for the end before picking the next. Work for the main thread goes through a separate queue,
 * emptied once per frame after the due jobs.
 */
#include "platform/desktop/ServiceWorker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <vector>

#include "platform/core/Reset.h"
#include "platform/core/ServiceClock.h"
#include "platform/core/Time.h"

namespace pl {
namespace {
// Never destroyed: a worker owned by an object of static storage may end after everything else at exit,
// and still unregisters.
std::mutex& registryMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<ServiceWorker*>& registry() {
    static auto* r = new std::vector<ServiceWorker*>;
    return *r;
}
// One counter for all workers, so jobs due at the same time have a fixed order across threads:
// (2.0, 7) runs before (2.0, 9) whichever workers hold them.
std::atomic<uint64_t> gPostOrder{0};
thread_local const std::atomic<bool>* tStopped = nullptr;  // the stop flag of this thread's worker
// Jobs that keep posting jobs due at once would hold the frame forever; the rest wait for the next frame.
constexpr int kMaxJobsPerFrame = 100000;

// Returns a copy, so callers can block on a worker without holding the registry lock, which other
// threads need to create or destroy workers.
std::vector<ServiceWorker*> liveWorkers() {
    std::lock_guard lock(registryMutex());
    return registry();
}

std::mutex gMainMutex;
std::vector<ServiceWorker::Job> gMainJobs;

// Registered during static initialization, so the clock can call into the workers without naming
// them.
const bool kHookSet = ServiceClock::setFrameHook(&ServiceWorker::onFrame);
const bool kListening = ServiceClock::setModeListener(&ServiceWorker::wakeAll);
const bool kStopping = ServiceClock::setStopHook(&ServiceWorker::stopAll);
const bool kServiceWorkerReset = Reset::add([] {
    std::lock_guard lock(gMainMutex);
    gMainJobs.clear();
});
}  // namespace

ServiceWorker::ServiceWorker(std::string name) : name_(std::move(name)) {
    std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

ServiceWorker::~ServiceWorker() {
    {
        // Unregistered before stopping, so a frame looking for the next due job can no longer pick
        // this worker.
        std::lock_guard lock(registryMutex());
        std::erase(registry(), this);
    }
    stop();
}

void ServiceWorker::post(Job job, double delaySeconds) {
    // Held to a day, so a huge latency from a profile cannot overflow a wait's clock ticks.
    constexpr double kMaxDelaySeconds = 86400;
    // A negative delay counts as 0: at clock 10, a delay of 0.5 is due at 10.5 and one of -1 at
    // 10.
    const double due = ServiceClock::now() + std::min(std::max(0.0, delaySeconds), kMaxDelaySeconds);
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    jobs_.emplace(Key{due, gPostOrder++}, std::move(job));
    if (!thread_.joinable()) {
        thread_ = std::thread(&ServiceWorker::run, this);
    }
    wake_.notify_one();
}

void ServiceWorker::wakeAll() {
    for (auto* w : liveWorkers()) w->wakeUp();
}

// Taking the mutex ensures that run() is not between checking the clock and starting to wait,
// where the wake-up would be lost.
void ServiceWorker::wakeUp() {
    std::lock_guard lock(mutex_);
    wake_.notify_all();
}

void ServiceWorker::stop() {
    std::thread joined;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        jobs_.clear();
        // Moved out under the lock so that only one caller joins the thread. The join itself
        // happens without the lock, which run() needs in order to finish.
        joined = std::move(thread_);
        wake_.notify_all();
        idle_.notify_all();
    }
    if (joined.joinable() && joined.get_id() != std::this_thread::get_id())
        joined.join();
    else if (joined.joinable())
        joined.detach();  // stopped from one of its own jobs
}

bool ServiceWorker::waitIdle(double timeoutSeconds) {
    // Here the due jobs of all workers run, not just this one's, which keeps their common order;
    // the time-out plays no part.
    if (ServiceClock::engineDriven()) {
        runDueJobs();
        return true;
    }
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [&] { return stopped_ || (jobs_.empty() && !running_); });
}

// Writes `key` only when it returns true.
bool ServiceWorker::frontDue(double now, Key& key) {
    std::lock_guard lock(mutex_);
    if (stopped_ || jobs_.empty() || jobs_.begin()->first.first > now + kClockSlack) return false;
    key = jobs_.begin()->first;
    return true;
}

// Lets the worker run exactly one job and blocks until it is done. The worker clears granted_ and
// sets running_ under one lock, so this wait cannot end between the job's start and its finish.
void ServiceWorker::runFront() {
    std::unique_lock lock(mutex_);
    granted_ = true;
    wake_.notify_all();
    idle_.wait(lock, [&] { return stopped_ || (!granted_ && !running_); });
}

bool ServiceWorker::stopRequested() { return tStopped && tStopped->load(); }

void ServiceWorker::run() {
    tStopped = &stopped_;
    std::unique_lock lock(mutex_);
    while (!stopped_) {
        if (jobs_.empty()) {
            // Withdraws a grant that found no job, so runFront does not wait forever.
            granted_ = false;
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        if (ServiceClock::engineDriven()) {
            if (!granted_) {
                wake_.wait(lock);
                continue;
            }
        } else {
            const double wait = jobs_.begin()->first.first - ServiceClock::now();
            if (wait > 0) {
                // An earlier job or a clock change ends this wait early; the loop then looks at
                // the front job and the clock again.
                wake_.wait_for(lock, std::chrono::duration<double>(wait));
                continue;
            }
        }
        // The job leaves the queue before the lock is released, because it may post to this worker
        // or stop it, and both change jobs_.
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        granted_ = false;
        running_ = true;
        lock.unlock();
        try {
            job();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "service %s: job failed: %s\n", name_.c_str(), e.what());
        } catch (...) {
            std::fprintf(stderr, "service %s: job failed\n", name_.c_str());
        }
        job = nullptr;  // release captures before reporting idle
        lock.lock();
        running_ = false;
        idle_.notify_all();
    }
    idle_.notify_all();
}

void ServiceWorker::runDueJobs() {
    // Read once, so the whole pass is judged against one time. The search restarts after each job,
    // so a job posted meanwhile and already due takes its place in the order.
    const double now = ServiceClock::now();
    for (int ran = 0; ran < kMaxJobsPerFrame; ++ran) {
        ServiceWorker* next = nextDue(now);
        if (!next) return;
        next->runFront();
    }
}

// Walks the registry in place: a frame with nothing due allocates nothing.
ServiceWorker* ServiceWorker::nextDue(double now) {
    // The registry lock is taken before each worker's own, and released before the chosen job
    // runs, so that job may create workers.
    std::lock_guard lock(registryMutex());
    ServiceWorker* next = nullptr;
    Key best{};
    for (auto* w : registry()) {
        Key key;
        if (w->frontDue(now, key) && (!next || key < best)) {
            next = w;
            best = key;
        }
    }
    return next;
}

void ServiceWorker::postToMainThread(Job job) {
    std::lock_guard lock(gMainMutex);
    gMainJobs.push_back(std::move(job));
}

void ServiceWorker::onFrame() {
    if (ServiceClock::engineDriven()) runDueJobs();
    std::vector<Job> jobs;
    {
        std::lock_guard lock(gMainMutex);
        // Swapped out so that the jobs run without the lock and may post again; what they post
        // waits for the next frame.
        jobs.swap(gMainJobs);
    }
    for (auto& job : jobs) job();
}

void ServiceWorker::stopAll() {
    for (auto* w : liveWorkers()) w->stop();
}

bool ServiceWorker::waitAllIdle(double timeoutSeconds) {
    bool all = true;
    // waitIdle stands first so that every worker is waited for even after one has timed out. The
    // time-out applies to each in turn: three busy workers at 5 seconds can take 15.
    for (auto* w : liveWorkers()) all = w->waitIdle(timeoutSeconds) && all;
    return all;
}

}  // namespace pl
