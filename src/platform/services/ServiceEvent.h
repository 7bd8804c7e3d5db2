#pragma once
// An SDK event that handlers subscribe to. Delivery walks a snapshot of the handlers, so a handler may
// unsubscribe itself (or another) inside its own callback; one unsubscribed before its turn is skipped.
// Safe from any thread.
//
// Ending a subscription (unsubscribe, clear, a Subscription going) waits for the deliveries to that
// handler still running on other threads: SDK callbacks run on service threads, and a receiver that ends
// its subscriptions as it goes must never be written into afterwards. Deliveries further up the calling
// thread are not waited for, so a handler may end its own subscription in its callback. Hence: never end
// a subscription while holding a lock its handler takes, nor while that handler waits for this thread.
#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace pl {

namespace detail {
// The handlers being delivered on this thread, innermost last.
inline std::vector<const void*>& deliveringHere() {
    thread_local std::vector<const void*> entries;
    return entries;
}

// What a subscription handle needs of its event, whatever the event's arguments.
class EventCore {
public:
    virtual ~EventCore() = default;
    virtual void unsubscribe(int id) = 0;
};
}  // namespace detail

/// Ends one handler's subscription when it goes or on reset(), waiting as unsubscribe does. Hold it as a
/// member of the receiver the handler writes into, declared after what the handler touches.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventCore> event, int id) : event_(std::move(event)), id_(id) {}
    Subscription(Subscription&& other) noexcept : event_(std::move(other.event_)), id_(std::exchange(other.id_, 0)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            event_ = std::move(other.event_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    /// Unsubscribes now; nothing if already ended or its event is gone.
    void reset() {
        if (const auto event = event_.lock()) event->unsubscribe(id_);
        event_.reset();
        id_ = 0;
    }
    /// The id the event knows the handler by; 0 once ended.
    int id() const { return id_; }

private:
    std::weak_ptr<detail::EventCore> event_;
    int id_ = 0;
};

template <class... Args>
class ServiceEvent {
public:
    using Handler = std::function<void(const Args&...)>;
    using Id = int;

    ServiceEvent() = default;
    ServiceEvent(const ServiceEvent&) = delete;
    ServiceEvent& operator=(const ServiceEvent&) = delete;

    /// Returns the id that unsubscribes it.
    Id subscribe(Handler handler) { return core_->subscribe(std::move(handler)); }
    /// The same, ended by the returned handle.
    Subscription subscribeScoped(Handler handler) { return {core_, subscribe(std::move(handler))}; }
    void unsubscribe(Id id) { core_->unsubscribe(id); }
    void clear() { core_->clear(); }
    bool empty() const { return core_->empty(); }
    /// Calls each subscribed handler on the calling thread.
    void emit(const Args&... args) const { core_->emit(args...); }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool live = true;
        int inFlight = 0;  // deliveries running, on any thread
    };

    // Shared with the handles, which may outlive the event.
    class Core final : public detail::EventCore {
    public:
        Id subscribe(Handler handler) {
            std::lock_guard lock(mutex_);
            handlers_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(handler)}));
            return lastId_;
        }
        void unsubscribe(Id id) override {
            std::shared_ptr<Entry> ended;  // freed after the lock: a handler's captures may use the event
            std::unique_lock lock(mutex_);
            const auto it = std::find_if(handlers_.begin(), handlers_.end(), [id](const auto& e) { return e->id == id; });
            if (it == handlers_.end()) return;
            ended = *it;
            ended->live = false;
            handlers_.erase(it);
            waitForOtherThreads(lock, *ended);
        }
        void clear() {
            std::vector<std::shared_ptr<Entry>> ended;
            std::unique_lock lock(mutex_);
            ended.swap(handlers_);
            for (auto& e : ended) e->live = false;
            for (auto& e : ended) waitForOtherThreads(lock, *e);
        }
        bool empty() const {
            std::lock_guard lock(mutex_);
            return handlers_.empty();
        }
        void emit(const Args&... args) {
            std::vector<std::shared_ptr<Entry>> snapshot;
            {
                std::lock_guard lock(mutex_);
                snapshot = handlers_;
            }
            for (const auto& e : snapshot) {
                {
                    std::lock_guard lock(mutex_);
                    if (!e->live) continue;
                    ++e->inFlight;
                }
                const Delivery delivery(*this, *e);
                e->handler(args...);
            }
        }

    private:
        // Marks one delivery on this thread for as long as it runs, a throwing handler included.
        struct Delivery {
            Delivery(Core& core, Entry& entry) : core_(core), entry_(entry) {
                detail::deliveringHere().push_back(&entry);
            }
            ~Delivery() {
                detail::deliveringHere().pop_back();
                std::lock_guard lock(core_.mutex_);
                --entry_.inFlight;
                core_.delivered_.notify_all();
            }
            Delivery(const Delivery&) = delete;
            Delivery& operator=(const Delivery&) = delete;
            Core& core_;
            Entry& entry_;
        };

        void waitForOtherThreads(std::unique_lock<std::mutex>& lock, const Entry& entry) {
            const auto& here = detail::deliveringHere();
            const auto onThisThread = std::count(here.begin(), here.end(), &entry);
            delivered_.wait(lock, [&] { return entry.inFlight == onThisThread; });
        }

        mutable std::mutex mutex_;
        std::condition_variable delivered_;
        std::vector<std::shared_ptr<Entry>> handlers_;
        Id lastId_ = 0;
    };

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace pl
