#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace pl {

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e.top) e.top.destroy();
}

RoutineHandle RoutineScheduler::start(Component& owner, Routine routine) {
    if (!routine.valid()) return {};
    Routine::Handle top = routine.release();
    const uint64_t id = nextId_++;
    const uint64_t outer = resuming_;
    resuming_ = id;
    top.resume();  // runs until the first wait, as a direct call would
    resuming_ = outer;
    if (top.done()) {
        top.destroy();
        return {id};
    }
    entries_.push_back({top, Ref<Component>(owner), &owner, id, false});
    return {id};
}

void RoutineScheduler::stop(RoutineHandle handle) {
    for (auto& e : entries_)
        if (e.id == handle.id && !e.stopped) {
            e.stopped = true;
            needsSweep_ = true;
        }
    if (!resuming_) sweep();
}

void RoutineScheduler::stopOwner(const Component& owner) {
    for (auto& e : entries_)
        if (e.ownerAddress == &owner && !e.stopped) {
            e.stopped = true;
            needsSweep_ = true;
        }
    if (!resuming_) sweep();
}

bool RoutineScheduler::waitOver(const Routine::promise_type& p) {
    if (Time::frameCount() <= p.frameAfter) return false;  // nothing resumes in the frame it waited
    // Frame steps are floats (0.02f is a little under 0.02), so clocks get a microsecond of slack.
    switch (p.wait) {
        case WaitKind::GameSeconds: return Time::timeExact() + kClockSlack >= p.resumeAt;
        case WaitKind::RealSeconds: return Time::realtimeExact() + kClockSlack >= p.resumeAt;
        case WaitKind::Until: return !p.until || p.until();
        default: return true;
    }
}

void RoutineScheduler::tick() {
    // Entries started during this pass are appended and wait for the next frame.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].stopped) continue;
        if (!entries_[i].owner) {
            entries_[i].stopped = true;
            needsSweep_ = true;
            continue;
        }
        Routine::Handle leaf = entries_[i].top;
        while (leaf.promise().child) leaf = leaf.promise().child;
        if (!waitOver(leaf.promise())) continue;
        leaf.promise().until = nullptr;
        resuming_ = entries_[i].id;
        leaf.resume();
        resuming_ = 0;
        if (entries_[i].top.done()) {
            entries_[i].stopped = true;
            needsSweep_ = true;
        }
    }
    sweep();
}

void RoutineScheduler::sweep() {
    if (!needsSweep_) return;
    needsSweep_ = false;
    // Frames are freed outside the erase so a destructor that stops routines sees a consistent list.
    std::vector<Routine::Handle> dead;
    auto it = std::remove_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        if (!e.stopped) return false;
        dead.push_back(e.top);
        return true;
    });
    entries_.erase(it, entries_.end());
    for (auto h : dead) h.destroy();
}

size_t RoutineScheduler::running() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

}  // namespace pl
