#include "platform/services/ServiceWorker.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

namespace pl {
namespace {
// Both live for the whole process: a worker held in a static of another file may be destroyed at exit
// after anything this file would have destroyed.
std::mutex& registryMutex() {
    static auto* m = new std::mutex;
    return *m;
}
std::vector<ServiceWorker*>& registry() {
    static auto* r = new std::vector<ServiceWorker*>;
    return *r;
}
thread_local const std::atomic<bool>* tStopped = nullptr;  // the stop flag of this thread's worker
}  // namespace

ServiceWorker::ServiceWorker(std::string name) : name_(std::move(name)) {
    std::lock_guard lock(registryMutex());
    registry().push_back(this);
}

ServiceWorker::~ServiceWorker() {
    {
        // Unregistering comes first, so later walks of the registry cannot pick a worker that is
        // shutting down.
        std::lock_guard lock(registryMutex());
        std::erase(registry(), this);
    }
    stop();
}

void ServiceWorker::post(Job job, double delaySeconds) {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    // Held to a day, so a huge latency from a profile cannot overflow the clock's integer ticks.
    constexpr double kMaxDelaySeconds = 86400;
    const double delay = std::min(std::max(0.0, delaySeconds), kMaxDelaySeconds);
    const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
    jobs_.emplace(due, std::move(job));  // equal keys go after existing ones: FIFO
    if (!thread_.joinable()) thread_ = std::thread(&ServiceWorker::run, this);
    wake_.notify_one();
}

void ServiceWorker::stop() {
    std::thread joined;
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        jobs_.clear();
        joined = std::move(thread_);
        wake_.notify_all();
        idle_.notify_all();
    }
    if (joined.joinable() && joined.get_id() != std::this_thread::get_id()) joined.join();
    else if (joined.joinable()) joined.detach();  // stopped from one of its own jobs
}

bool ServiceWorker::waitIdle(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds),
                          [&] { return stopped_ || (jobs_.empty() && !running_); });
}

bool ServiceWorker::stopRequested() { return tStopped && tStopped->load(); }

void ServiceWorker::run() {
    tStopped = &stopped_;
    std::unique_lock lock(mutex_);
    while (!stopped_) {
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock);
            continue;
        }
        const auto due = jobs_.begin()->first;
        if (Clock::now() < due) {
            wake_.wait_until(lock, due);
            continue;
        }
        Job job = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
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
    }
    idle_.notify_all();
}

void ServiceWorker::stopAll() {
    std::vector<ServiceWorker*> workers;
    {
        std::lock_guard lock(registryMutex());
        workers = registry();
    }
    for (auto* w : workers) w->stop();
}

bool ServiceWorker::waitAllIdle(double timeoutSeconds) {
    std::vector<ServiceWorker*> workers;
    {
        std::lock_guard lock(registryMutex());
        workers = registry();
    }
    bool all = true;
    for (auto* w : workers) all = w->waitIdle(timeoutSeconds) && all;
    return all;
}

}  // namespace pl
