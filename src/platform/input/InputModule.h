#pragma once
// Phase 1 of the frame: lets the device layer report its events, then folds them into Input's state.
// Without a device (headless, tests) only events queued from code arrive.
#include "platform/core/EngineModule.h"

namespace pl {

/// A device layer (the window) that turns its pending system events into Input events and engine calls.
class EventSource {
public:
    virtual ~EventSource() = default;
    virtual void pumpEvents() = 0;
};

class InputModule final : public EngineModule {
public:
    explicit InputModule(EventSource* source = nullptr) : source_(source) {}
    void onInput() override;
    int order() const override { return kOrder; }
    static constexpr int kOrder = -1000;

private:
    EventSource* source_;
};

}  // namespace pl
