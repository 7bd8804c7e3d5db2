#include "platform/services/FirebaseApp.h"

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/ServiceWorker.h"

namespace pl {
namespace {
std::atomic<FirebaseLogLevel> gLevel{FirebaseLogLevel::Info};
std::mutex gFirebaseMutex;
std::unique_ptr<ServiceWorker> gFirebaseWorker;

ServiceWorker& firebaseWorker() {
    std::lock_guard lock(gFirebaseMutex);
    if (!gFirebaseWorker) gFirebaseWorker = std::make_unique<ServiceWorker>("firebase");
    return *gFirebaseWorker;
}

const bool kFirebaseAppReset = Reset::add([] {
    ServiceWorker::stopAll();  // no service thread may still be handing answers over
    std::lock_guard lock(gFirebaseMutex);
    gFirebaseWorker.reset();
    gLevel = FirebaseLogLevel::Info;
});
}  // namespace

void FirebaseApp::setLogLevel(FirebaseLogLevel level) {
    auto r = AnalyticsLog::record("firebase", "call", "setLogLevel");
    r["level"] = static_cast<int>(level);
    AnalyticsLog::append(r);
    gLevel = level;
}
FirebaseLogLevel FirebaseApp::logLevel() { return gLevel; }

void FirebaseApp::checkAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    const auto profile = DeviceProfile::current();
    const DependencyStatus status = profile->dependencyStatus;
    AnalyticsLog::append(AnalyticsLog::record("firebase", "call", "checkAndFixDependenciesAsync"));
    firebaseWorker().post(
        [done = std::move(done), status] {
            auto r = AnalyticsLog::record("firebase", "event", "dependencyStatus");
            r["status"] = nameOf(status);
            AnalyticsLog::append(r);
            done(status);
        },
        profile->firebaseLatencySeconds);
}

}  // namespace pl
