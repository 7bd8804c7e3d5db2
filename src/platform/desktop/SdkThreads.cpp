/*
 * Lets code outside the desktop layer stop all service workers.
 */
#include "platform/services/SdkThreads.h"

#include "platform/desktop/ServiceWorker.h"

namespace pl {

void SdkThreads::stopAll() { ServiceWorker::stopAll(); }

}  // namespace pl
