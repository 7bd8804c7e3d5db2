// The main-thread dispatcher against the bare structure it builds on: a mutex-guarded deque.
//  dispatcher       four producer threads enqueue while the main thread drains; per action.
//  dispatcher_idle  the drain of an empty queue against one atomic load.
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "monetization/services/ThreadDispatcher.h"
#include "support/Ratio.h"

namespace {

constexpr int kProducers = 4;
constexpr int kPerProducer = 20000;

std::atomic<int> gRan{0};
void countRun() { gRan.fetch_add(1, std::memory_order_relaxed); }

// One round: producers push kPerProducer each while this thread drains until all ran.
template <class Push, class Drain>
void round(Push push, Drain drain) {
    gRan.store(0);
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&] {
            for (int i = 0; i < kPerProducer; ++i) push();
        });
    while (gRan.load(std::memory_order_relaxed) < kProducers * kPerProducer) drain();
    for (auto& t : producers) t.join();
}

std::mutex gBareLock;
std::deque<std::function<void()>> gBareQueue;

void barePush() {
    std::lock_guard lock(gBareLock);
    gBareQueue.push_back(countRun);
}

void bareDrain() {
    std::lock_guard lock(gBareLock);
    while (!gBareQueue.empty()) {
        auto action = std::move(gBareQueue.front());
        gBareQueue.pop_front();
        action();
    }
}

}  // namespace

int main() {
    bool ok = bench::compare(
        "dispatcher", [] { round([] { ThreadDispatcher::Enqueue(countRun); }, [] { ThreadDispatcher::Drain(); }); },
        [] { round(barePush, bareDrain); }, 1.5, 5, 0.5);

    std::atomic<bool> flag{true};
    ok &= bench::compare(
        "dispatcher_idle", [] { ThreadDispatcher::Drain(); },
        [&flag] {
            if (!flag.load()) std::abort();
        },
        2.0);
    return ok ? 0 : 1;
}
