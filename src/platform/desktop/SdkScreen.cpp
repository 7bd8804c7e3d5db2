/*
 * Carries SDK screen requests to the main thread and their answers back through the caller's
 * `post`. Callbacks are wrapped before the request is queued, so the screen never runs SDK code
 * directly.
 */
#include "platform/desktop/SdkScreen.h"

#include <utility>

namespace pl {

void coverApp(PostToSdk post, CoverRequest request, ServiceWorker::Job rewarded, ServiceWorker::Job closed) {
    // Hooked up only when a reward job was given, so an empty job is never posted.
    if (rewarded) request.onRewardEarned = [post, rewarded] { post(rewarded); };
    // How the cover ended is dropped; `closed` runs either way.
    request.onClosed = [post, closed = std::move(closed)](CoverEnd) { post(closed); };
    ServiceWorker::postToMainThread([request = std::move(request)] { SimScreen::openCover(request); });
}

void showDialog(PostToSdk post, DialogRequest request, std::function<void(DialogAnswer)> answered) {
    request.onAnswered = [post, answered = std::move(answered)](DialogAnswer a) {
        post([answered, a] { answered(a); });
    };
    ServiceWorker::postToMainThread([request = std::move(request)] { SimScreen::openDialog(request); });
}

void placeBanner(std::string key, std::optional<BannerRequest> request, bool shown) {
    ServiceWorker::postToMainThread([key = std::move(key), request = std::move(request), shown] {
        if (!request) {
            SimScreen::removeBanner(key);
            return;
        }
        // The banner is set before it is shown or hidden, so the visibility applies to the new
        // request. Main-thread jobs keep their post order, so the last placement of a key wins.
        SimScreen::setBanner(key, *request);
        if (shown)
            SimScreen::showBanner(key);
        else
            SimScreen::hideBanner(key);
    });
}

}  // namespace pl
