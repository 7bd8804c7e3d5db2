#include "platform/audio/ClipMaker.h"

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/Reset.h"

namespace pl {
namespace {

struct Batch {
    std::atomic<bool> stop{false}, done{false};
};
std::mutex gMutex;
std::vector<std::shared_ptr<Batch>> gBatches;

// Clips not made by then stay silent: a run that ends early does not wait for sounds nobody will hear,
// not even for the one being made. The worker owns all it touches, so it may finish after the stop.
void stopAll() {
    std::vector<std::shared_ptr<Batch>> batches;
    {
        std::lock_guard lock(gMutex);
        batches.swap(gBatches);
    }
    for (const auto& b : batches) b->stop.store(true);
}
const bool kClipMakerReset = Reset::add(stopAll);

}  // namespace

std::vector<AudioClipPtr> makeClipsInBackground(std::vector<ClipOrder> orders) {
    std::vector<std::promise<AudioClipPtr>> promises(orders.size());
    std::vector<AudioClipPtr> clips;
    clips.reserve(orders.size());
    for (size_t i = 0; i < orders.size(); ++i)
        clips.push_back(std::make_shared<const AudioClip>(orders[i].name, promises[i].get_future().share()));
    auto batch = std::make_shared<Batch>();
    auto work = [orders = std::move(orders), promises = std::move(promises), batch]() mutable {
        for (size_t i = 0; i < orders.size(); ++i) {
            AudioClipPtr made;  // null reads as an empty clip, which plays as silence
            try {
                if (!batch->stop.load()) made = orders[i].make();
            } catch (...) {
                made = nullptr;
            }
            if (batch->stop.load()) made = nullptr;  // stopped while it was made: silent, as promised
            promises[i].set_value(std::move(made));
        }
        batch->done.store(true);
    };
    std::lock_guard lock(gMutex);
    std::erase_if(gBatches, [](const auto& b) { return b->done.load(); });
    gBatches.push_back(batch);
    std::thread(std::move(work)).detach();
    return clips;
}

}  // namespace pl
