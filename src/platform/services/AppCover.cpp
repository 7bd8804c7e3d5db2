#include "platform/services/AppCover.h"

#include <utility>

namespace pl {

// Headless for now: nothing is drawn, the user simply stays the scripted time.
void coverApp(ServiceWorker& worker, double seconds, ServiceWorker::Job closed) {
    worker.post(std::move(closed), seconds);
}

}  // namespace pl
