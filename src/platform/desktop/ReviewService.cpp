#include "platform/services/ReviewService.h"

#include <mutex>
#include <set>

#include "platform/core/Reset.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/LazyServiceWorker.h"
#include "platform/desktop/SdkScreen.h"

namespace pl {
namespace {
constexpr const char* kService = "review";

LazyServiceWorker gWorker(kService);
std::mutex gMutex;
std::set<uint64_t> gUnused;  // handles not launched yet
uint64_t gLastHandle = 0;

void post(ServiceWorker::Job job) { gWorker.post(std::move(job)); }

const bool kRegistered = Reset::add([] {
    ServiceWorker::stopAll();
    gWorker.reset();
    std::lock_guard lock(gMutex);
    gUnused.clear();
    gLastHandle = 0;
});

void logEvent(const char* name, const std::optional<std::string>& error) {
    auto r = AnalyticsLog::record(kService, "event", name);
    r["error"] = error ? Json::Value(*error) : Json::Value(nullptr);
    AnalyticsLog::append(r);
}

bool takeHandle(const std::optional<ReviewFlowHandle>& flow) {
    std::lock_guard lock(gMutex);
    return flow && gUnused.erase(flow->id) == 1;
}
}  // namespace

void ReviewService::requestReviewFlow(Requested done) {
    AnalyticsLog::append(AnalyticsLog::record(kService, "call", "requestReviewFlow"));
    const ReviewScript s = DeviceProfile::current()->services.review;
    gWorker.post(
        [s, done = std::move(done)] {
            if (s.request == FlowOutcome::Error) {
                const std::string error = "The review service is unavailable.";
                logEvent("reviewFlowRequested", error);
                done(std::nullopt, error);
                return;
            }
            ReviewFlowHandle flow;
            {
                std::lock_guard lock(gMutex);
                flow.id = ++gLastHandle;
                gUnused.insert(flow.id);
            }
            logEvent("reviewFlowRequested", std::nullopt);
            done(flow, std::nullopt);
        },
        s.latency);
}

void ReviewService::launchReviewFlow(std::optional<ReviewFlowHandle> flow, Launched done) {
    AnalyticsLog::append(AnalyticsLog::record(kService, "call", "launchReviewFlow"));
    const ReviewScript s = DeviceProfile::current()->services.review;
    auto finish = [done = std::move(done)](std::optional<std::string> error) {
        logEvent("reviewFlowLaunched", error);
        done(error);
    };
    if (!takeHandle(flow)) {
        post([finish] { finish("No review flow to launch."); });
        return;
    }
    if (s.launch == FlowOutcome::Error) {
        gWorker.post([finish] { finish("The review flow could not be launched."); }, s.latency);
        return;
    }
    CoverRequest cover;
    cover.kind = CoverKind::Review;
    cover.seconds = s.coverTime;
    coverApp(post, cover, {}, [finish] { finish(std::nullopt); });
}

}  // namespace pl
