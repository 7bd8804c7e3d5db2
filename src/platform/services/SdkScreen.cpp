/*
 * Hands covers, dialogs and banners to SimScreen on the main thread; cover and dialog callbacks go
 * back through the caller's `post`.
 */
#include "platform/services/SdkScreen.h"

#include <utility>

namespace pl {

void coverApp(PostToSdk post, CoverSpec spec, ServiceWorker::Job rewarded, ServiceWorker::Job closed) {
    // Set only for a non-empty job, so an empty one is never posted.
    if (rewarded) spec.onRewardEarned = [post, rewarded] { post(rewarded); };
    spec.onClosed = [post, closed = std::move(closed)](CoverEnd) { post(closed); };
    ServiceWorker::postToMainThread([spec = std::move(spec)] { SimScreen::openCover(spec); });
}

void showDialog(PostToSdk post, DialogSpec spec, std::function<void(DialogAnswer)> answered) {
    // The answer is copied into the job, which may run after this callback has returned.
    spec.onAnswered = [post, answered = std::move(answered)](DialogAnswer a) { post([answered, a] { answered(a); }); };
    ServiceWorker::postToMainThread([spec = std::move(spec)] { SimScreen::openDialog(spec); });
}

void placeBanner(std::string key, std::optional<BannerSpec> spec, bool shown) {
    ServiceWorker::postToMainThread([key = std::move(key), spec = std::move(spec), shown] {
        // No spec means removal, whatever `shown` says.
        if (!spec) {
            SimScreen::removeBanner(key);
            return;
        }
        SimScreen::setBanner(key, *spec);
        if (shown)
            SimScreen::showBanner(key);
        else
            SimScreen::hideBanner(key);
    });
}

}  // namespace pl
