/*
 * Checks how ending a subscription interacts with a delivery that is still running. From another
 * thread, ending must wait until the handler has returned, as the handler may write into an object
 * about to be destroyed. From inside the handler's own call chain it must not wait, or the thread
 * would block on itself. Handlers are ended by id, by scoped handle or by clearing the event.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

#include "platform/desktop/ServiceWorker.h"
#include "platform/services/ServiceEvent.h"

namespace {

using Event = pl::ServiceEvent<int>;

// Writes into its own member from its handler, as the ad adapters do, and unsubscribes as it goes.
struct Receiver {
    Receiver(Event& source, std::latch& entered, std::latch& gate) : event(source) {
        id = event.subscribe([this, &entered, &gate](const int& value) {
            entered.count_down();
            gate.wait();
            last = value;
        });
    }
    // Unsubscribing here, while the members still exist, is what protects the handler's write to
    // last; the call has to hold until a running handler is done.
    ~Receiver() { event.unsubscribe(id); }
    Event& event;
    Event::Id id = 0;
    int last = 0;
};

struct EndCase {
    const char* name;
    std::function<void(Event&, std::unique_ptr<Receiver>&)> end;
};

TEST(ServiceEvent, ADeliveryInFlightOnAServiceThreadFinishesBeforeItsReceiverGoes) {
    const EndCase cases[] = {
        {"the receiver is destroyed", [](Event&, std::unique_ptr<Receiver>& r) { r.reset(); }},
        {"the event is cleared, then the receiver destroyed",
         [](Event& e, std::unique_ptr<Receiver>& r) {
             // After the clear, the destructor's unsubscribe finds its subscription already gone,
             // yet the pair must still not finish while the handler runs.
             e.clear();
             r.reset();
         }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event event;
        // The first latch tells the test that the handler has begun; the second keeps it there
        // until the test lets go.
        std::latch entered(1), gate(1);
        auto receiver = std::make_unique<Receiver>(event, entered, gate);
        pl::ServiceWorker worker("sdk");
        worker.post([&event] { event.emit(7); });
        // Without this wait the receiver could be gone before the delivery starts, and nothing
        // would be in flight.
        entered.wait();
        std::atomic<bool> ended{false};
        std::thread ender([&] {
            c.end(event, receiver);
            ended = true;
        });
        // Time enough for an end that does not wait to be over before the handler goes on.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(ended) << "the receiver went while its handler was running";
        gate.count_down();
        // The thread refers to locals of this loop pass, so it must end before they do.
        ender.join();
        EXPECT_TRUE(worker.waitIdle());
    }
}

}  // namespace

namespace {

TEST(ServiceEvent, AHandleEndsItsHandlerWhenItGoesAndOutlivesItsEvent) {
    int calls = 0;
    auto event = std::make_unique<Event>();
    pl::Subscription kept;
    {
        pl::Subscription first = event->subscribeScoped([&](const int&) { ++calls; });
        event->emit(1);
        kept = std::move(first);  // the moved-from handle ends nothing as it goes
    }
    event->emit(2);
    // One call came while the first handle held the subscription and one after the move, so moving
    // neither ends nor doubles it.
    EXPECT_EQ(calls, 2);
    kept.reset();
    event->emit(3);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(event->empty());

    kept = event->subscribeScoped([&](const int&) { ++calls; });
    // Here the event goes before its handle, which must cope with that and read as id 0 once
    // reset.
    event.reset();
    kept.reset();  // its event is gone: nothing to end
    EXPECT_EQ(kept.id(), 0);
}

// Ending a subscription from inside a delivery does not wait for the delivery running it.
struct InCallbackCase {
    // The end function gets the event, the id and the handle, and each case uses the one it needs.
    const char* name;
    std::function<void(Event&, Event::Id& self, pl::Subscription& handle)> end;
};

TEST(ServiceEvent, AHandlerMayEndSubscriptionsInsideItsOwnDeliveryWithoutWaitingForItself) {
    const InCallbackCase cases[] = {
        {"unsubscribes itself", [](Event& e, Event::Id& self, pl::Subscription&) { e.unsubscribe(self); }},
        {"ends its own handle", [](Event&, Event::Id&, pl::Subscription& handle) { handle.reset(); }},
        {"clears the event", [](Event& e, Event::Id&, pl::Subscription&) { e.clear(); }},
    };
    for (const InCallbackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event event;
        int calls = 0;
        Event::Id self = 0;
        pl::Subscription handle;
        // Delivered on a service thread, as SDK callbacks are.
        pl::ServiceWorker worker("sdk");
        worker.post([&] {
            handle = event.subscribeScoped([&](const int&) {
                ++calls;
                c.end(event, self, handle);
            });
            // Stored before the first emit, so the handler that unsubscribes by id finds the real
            // one.
            self = handle.id();
            event.emit(1);
            event.emit(2);
        });
        // A handler that waited for its own delivery would keep the worker from ever becoming
        // idle.
        ASSERT_TRUE(worker.waitIdle());
        // The first delivery ends the subscription, so the second emit reaches no handler.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(event.empty());
    }
}

TEST(ServiceEvent, AHandlerEndingTheHandlerWhoseDeliveryEmittedItDoesNotWaitForIt) {
    Event outer, inner;
    pl::ServiceWorker worker("sdk");
    Event::Id outerId = 0;
    int innerCalls = 0;
    // Emitting on outer runs its handler, which emits on inner, whose handler ends the outer one
    // while both deliveries are still on this thread's stack.
    worker.post([&] {
        outerId = outer.subscribe([&](const int& v) { inner.emit(v); });
        inner.subscribe([&](const int&) {
            ++innerCalls;
            outer.unsubscribe(outerId);  // its delivery is further up this thread
        });
        outer.emit(1);
        outer.emit(2);
    });
    ASSERT_TRUE(worker.waitIdle());
    // The outer handler is gone after the first emit, so the second never reaches inner.
    EXPECT_EQ(innerCalls, 1);
    EXPECT_TRUE(outer.empty());
}

}  // namespace
