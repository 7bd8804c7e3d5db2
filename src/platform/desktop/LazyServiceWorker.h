#pragma once
// A service's worker, started on first use and dropped by the service's reset. Safe from any thread.
#include <memory>
#include <mutex>
#include <string>

#include "platform/desktop/ServiceWorker.h"

namespace pl {

class LazyServiceWorker {
public:
    explicit LazyServiceWorker(std::string name) : name_(std::move(name)) {}

    ServiceWorker& get() {
        std::lock_guard lock(mutex_);
        if (!worker_) worker_ = std::make_unique<ServiceWorker>(name_);
        return *worker_;
    }
    void post(ServiceWorker::Job job, double delaySeconds = 0) { get().post(std::move(job), delaySeconds); }
    /// Stops and drops the worker; the next use starts a fresh one.
    void reset() {
        std::unique_ptr<ServiceWorker> dropped;
        std::lock_guard lock(mutex_);
        dropped = std::move(worker_);
    }

private:
    std::string name_;
    std::mutex mutex_;
    std::unique_ptr<ServiceWorker> worker_;
};

}  // namespace pl
