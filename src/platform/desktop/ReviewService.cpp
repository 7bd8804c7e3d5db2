/*
 * Simulates an in-app review SDK in two steps: a request hands out a numbered handle, and a launch
 * spends it to cover the app with a review card. Answers are logged and delivered as jobs on the
 * review worker, with outcomes and times taken from the profile's review script. The unspent
 * handles are shared between the worker and the launching thread, so a mutex guards them.
 */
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
constexpr const char* kReviewService = "review";

LazyServiceWorker gReviewWorker(kReviewService);
std::mutex gReviewMutex;
std::set<uint64_t> gUnused;  // handles not launched yet
uint64_t gLastHandle = 0;

// A plain function so that it can be passed to coverApp as the way back to the worker.
void postReview(ServiceWorker::Job job) { gReviewWorker.post(std::move(job)); }

// Stops the workers before taking gReviewMutex, which a running request job may need in order to
// finish. Handle numbers then start from 1 again.
const bool kReviewServiceReset = Reset::add([] {
    ServiceWorker::stopAll();
    gReviewWorker.reset();
    std::lock_guard lock(gReviewMutex);
    gUnused.clear();
    gLastHandle = 0;
});

void logReviewEvent(const char* name, const std::optional<std::string>& error) {
    auto r = AnalyticsLog::record(kReviewService, "event", name);
    // The key is written on success too, as null, so each of these records has the same shape.
    r["error"] = error ? Json::Value(*error) : Json::Value(nullptr);
    AnalyticsLog::append(r);
}

// Checks and spends the handle in one locked step: erase returns 1 only the first time, so a
// second launch with the same handle fails, as does a missing one.
bool takeHandle(const std::optional<ReviewFlowHandle>& flow) {
    std::lock_guard lock(gReviewMutex);
    return flow && gUnused.erase(flow->id) == 1;
}
}  // namespace

void ReviewService::requestReviewFlow(Requested done) {
    AnalyticsLog::append(AnalyticsLog::record(kReviewService, "call", "requestReviewFlow"));
    // Copied at the call, so a profile change during the latency does not affect this request.
    const ReviewScript s = DeviceProfile::current()->services.review;
    gReviewWorker.post(
        [s, done = std::move(done)] {
            if (s.request == FlowOutcome::Error) {
                const std::string error = "The review service is unavailable.";
                logReviewEvent("reviewFlowRequested", error);
                done(std::nullopt, error);
                return;
            }
            ReviewFlowHandle flow;
            {
                std::lock_guard lock(gReviewMutex);
                flow.id = ++gLastHandle;
                gUnused.insert(flow.id);
            }
            logReviewEvent("reviewFlowRequested", std::nullopt);
            done(flow, std::nullopt);
        },
        s.latency);
}

void ReviewService::launchReviewFlow(std::optional<ReviewFlowHandle> flow, Launched done) {
    AnalyticsLog::append(AnalyticsLog::record(kReviewService, "call", "launchReviewFlow"));
    const ReviewScript s = DeviceProfile::current()->services.review;
    // Shared by all the ways a launch can end, so each one logs its event before calling back.
    auto finish = [done = std::move(done)](std::optional<std::string> error) {
        logReviewEvent("reviewFlowLaunched", error);
        done(error);
    };
    if (!takeHandle(flow)) {
        // Posted rather than called directly, so the caller never gets its answer from inside
        // launchReviewFlow.
        postReview([finish] { finish("No review flow to launch."); });
        return;
    }
    // The handle is already spent here, so another try after this error needs a new request.
    if (s.launch == FlowOutcome::Error) {
        gReviewWorker.post([finish] { finish("The review flow could not be launched."); }, s.latency);
        return;
    }
    CoverRequest cover;
    cover.kind = CoverKind::Review;
    cover.seconds = s.coverTime;
    // Success is reported when the card closes, not when it opens. There is no reward job, hence
    // the empty argument.
    coverApp(postReview, cover, {}, [finish] { finish(std::nullopt); });
}

}  // namespace pl
