#pragma once
// An SDK event that handlers subscribe to. Delivery walks a snapshot of the handlers, so a handler may
// unsubscribe itself (or another) inside its own callback; one unsubscribed before its turn is skipped.
// Safe from any thread.
#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pl {

template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using Id = int;

    /// Returns the id that unsubscribes it.
    Id subscribe(Handler handler) {
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(handler), true}));
        return lastId_;
    }
    void unsubscribe(Id id) {
        std::lock_guard lock(mutex_);
        for (auto& e : handlers_)
            if (e->id == id) e->live = false;
        std::erase_if(handlers_, [id](const auto& e) { return e->id == id; });
    }
    void clear() {
        std::lock_guard lock(mutex_);
        for (auto& e : handlers_) e->live = false;
        handlers_.clear();
    }
    bool empty() const {
        std::lock_guard lock(mutex_);
        return handlers_.empty();
    }
    /// Calls each subscribed handler on the calling thread.
    void emit(const Args&... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        {
            std::lock_guard lock(mutex_);
            snapshot = handlers_;
        }
        for (const auto& e : snapshot) {
            {
                std::lock_guard lock(mutex_);
                if (!e->live) continue;
            }
            e->handler(args...);
        }
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool live;
    };
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Entry>> handlers_;
    Id lastId_ = 0;
};

}  // namespace pl
