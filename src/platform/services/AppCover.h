#pragma once
// A screen of another activity over the app (a full-screen ad, the review card, the Wi-Fi picker): it
// stays for the profile's time, then goes and `closed` runs on the service's worker.
#include "platform/services/ServiceWorker.h"

namespace pl {

void coverApp(ServiceWorker& worker, double seconds, ServiceWorker::Job closed);

}  // namespace pl
