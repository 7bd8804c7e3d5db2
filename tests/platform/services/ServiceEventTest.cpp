/*
 * Checks that ending a receiver waits for a handler of its that is already running on a service
 * thread. One latch tells the test that the handler has begun and a second holds it there, while
 * another thread tries to end the receiver.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <thread>

#include "platform/services/ServiceEvent.h"
#include "platform/services/ServiceWorker.h"

namespace {

using Event = pl::ServiceEvent<int>;

// Writes into its own member from its handler, as the ad adapters do, and unsubscribes as it goes.
struct Receiver {
    Receiver(Event& source, std::latch& entered, std::latch& gate) : event(source) {
        id = event.subscribe([this, &entered, &gate](const int& value) {
            entered.count_down();
            gate.wait();
            // This write comes after the wait, so it would land in freed memory if the receiver
            // could go while the handler is held.
            last = value;
        });
    }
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
             // Clearing must wait as well, and the receiver's destructor then unsubscribes an id
             // the event no longer holds.
             e.clear();
             r.reset();
         }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        Event event;
        std::latch entered(1), gate(1);
        auto receiver = std::make_unique<Receiver>(event, entered, gate);
        pl::ServiceWorker worker("sdk");
        worker.post([&event] { event.emit(7); });
        entered.wait();
        std::atomic<bool> ended{false};
        // The end runs on its own thread because it is expected to block until the gate opens, and
        // this thread is the one that opens it.
        std::thread ender([&] {
            c.end(event, receiver);
            ended = true;
        });
        // Time enough for an end that does not wait to be over before the handler goes on.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(ended) << "the receiver went while its handler was running";
        gate.count_down();
        ender.join();
        EXPECT_TRUE(worker.waitIdle());
    }
}

}  // namespace
