#pragma once
// A list of callbacks, as a button's onClick. Listeners may add or remove listeners while it fires.
#include <functional>
#include <utility>
#include <vector>

namespace pl {

class UiEvent {
public:
    /// Returns an id for removeListener.
    int addListener(std::function<void()> listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void invoke() {
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot) e.call();
    }

private:
    struct Entry {
        int id;
        std::function<void()> call;
    };
    std::vector<Entry> listeners_;
    int lastId_ = 0;
};

}  // namespace pl
