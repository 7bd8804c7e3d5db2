#include "platform/audio/ClipMaker.h"

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>

#include "platform/core/Reset.h"

namespace pl {
namespace {

struct Batch {
    std::future<void> worker;  // waits for the worker when destroyed
    std::shared_ptr<std::atomic<bool>> stop;
};
std::mutex gMutex;
std::vector<Batch> gBatches;

// Clips not made by then stay silent: a run that ends early does not wait for sounds nobody will hear.
void stopAll() {
    std::vector<Batch> batches;
    {
        std::lock_guard lock(gMutex);
        batches.swap(gBatches);
    }
    for (Batch& b : batches) b.stop->store(true);
    for (Batch& b : batches) b.worker.wait();
}
const bool kReset = Reset::add(stopAll);

}  // namespace

std::vector<AudioClipPtr> makeClipsInBackground(std::vector<ClipOrder> orders) {
    std::vector<std::promise<AudioClipPtr>> promises(orders.size());
    std::vector<AudioClipPtr> clips;
    clips.reserve(orders.size());
    for (size_t i = 0; i < orders.size(); ++i)
        clips.push_back(std::make_shared<const AudioClip>(orders[i].name, promises[i].get_future().share()));
    auto stop = std::make_shared<std::atomic<bool>>(false);
    auto work = [orders = std::move(orders), promises = std::move(promises), stop]() mutable {
        for (size_t i = 0; i < orders.size(); ++i) {
            AudioClipPtr made;  // null reads as an empty clip, which plays as silence
            try {
                if (!stop->load()) made = orders[i].make();
            } catch (...) {
                made = nullptr;
            }
            promises[i].set_value(std::move(made));
        }
    };
    std::lock_guard lock(gMutex);
    std::erase_if(gBatches, [](const Batch& b) {
        return b.worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    gBatches.push_back({std::async(std::launch::async, std::move(work)), std::move(stop)});
    return clips;
}

}  // namespace pl
