#include "platform/core/Reset.h"

#include <mutex>
#include <vector>

namespace pl {
namespace {
std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}
std::vector<std::function<void()>>& registry() {
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

bool Reset::add(std::function<void()> resetToStart) {
    std::lock_guard lock(registryMutex());
    registry().push_back(std::move(resetToStart));
    return true;
}

void Reset::all() {
    std::vector<std::function<void()>> copy;
    {
        std::lock_guard lock(registryMutex());
        copy = registry();
    }
    // Newest first, like destructors: later state may depend on earlier state (threads before their queues).
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace pl
