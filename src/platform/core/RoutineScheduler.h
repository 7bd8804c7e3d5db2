#pragma once
// Runs started routines: each frame the innermost awaited routine of each resumes once its wait is over.
#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace pl {

class Component;

class RoutineScheduler {
public:
    ~RoutineScheduler();
    RoutineHandle start(Component& owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopOwner(const Component& owner);
    /// Frame phase 4.
    void tick();
    size_t running() const;
    bool isRunning(RoutineHandle handle) const;

private:
    struct Entry {
        Routine::Handle top;
        Ref<Component> owner;
        const Component* ownerAddress;
        uint64_t id;
        bool stopped;
    };
    static bool waitOver(const Routine::promise_type& leaf);
    void sweep();

    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
    uint64_t resuming_ = 0;  // a routine may stop itself; its frame is freed after it suspends
    bool needsSweep_ = false;
};

}  // namespace pl
