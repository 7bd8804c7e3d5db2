/*
 * Runs the store review as routines that wait on the main thread for answers arriving on the
 * review service's thread. InitReview puts a prepared flow in _playReviewInfo; LaunchReview uses
 * it up, calling InitReview first when there is none. Each request has its own ReviewAnswer, so
 * answers to different requests cannot mix.
 */
#include "monetization/services/AppRating.h"

#include <atomic>
#include <memory>
#include <utility>

#include "monetization/services/OwnScreens.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/services/Browser.h"

namespace {

// Filled on the review service's thread; `done` publishes the rest to the main thread.
struct ReviewAnswer {
    std::atomic<bool> done{false};
    std::optional<pl::ReviewFlowHandle> flow;
    std::optional<std::string> error;

    // The flow has to be stored before this call: the release store makes earlier writes visible
    // to the acquire load in arrivalOf, and anything written afterwards would race with the
    // waiting routine.
    void finish(std::optional<std::string> failure) {
        error = std::move(failure);
        done.store(true, std::memory_order_release);
    }
};

// The predicate holds its own share of the answer, as the service's callback does, so the object
// lives until both have let go of it.
pl::Wait::Awaiter arrivalOf(std::shared_ptr<ReviewAnswer> answer) {
    return pl::Wait::until([answer] { return answer->done.load(std::memory_order_acquire); });
}

}  // namespace

const bool AppRating::kResetRegistered = pl::Reset::add(&AppRating::ResetToStart);

void AppRating::ResetToStart() { instance.reset(); }

void AppRating::Start() {
    // A second instance removes its whole game object and keeps the first one, along with any flow
    // that one has prepared.
    if (instance && instance != this) {
        pl::destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
    Init();
}

void AppRating::Init() { _prepareRoutine = startRoutine(InitReview(false)); }

void AppRating::RateAndReview() { startRoutine(LaunchReview()); }

pl::Routine AppRating::InitReview(bool force) {
    auto answer = std::make_shared<ReviewAnswer>();
    pl::ReviewService::requestReviewFlow(
        [answer](std::optional<pl::ReviewFlowHandle> flow, std::optional<std::string> error) {
            answer->flow = flow;
            answer->finish(std::move(error));
        });
    co_await arrivalOf(answer);
    if (!answer->error) {
        pl::Log::line("Review Initialized");
        _playReviewInfo = answer->flow;
    } else if (force) {
        DirectlyOpen();
    }
}

pl::Routine AppRating::LaunchReview() {
    if (!_playReviewInfo) {
        // Stops a preparation still waiting for its answer, so that it cannot fill _playReviewInfo
        // beside the request made below. Its late callback still has a live ReviewAnswer to write
        // to.
        if (_prepareRoutine) stopRoutine(_prepareRoutine);
        _prepareRoutine = {};
        co_await InitReview(true);
    }
    pl::Log::line("Launching Review");
    OwnScreens::Opening();
    auto answer = std::make_shared<ReviewAnswer>();
    pl::ReviewService::launchReviewFlow(
        _playReviewInfo, [answer](std::optional<std::string> error) { answer->finish(std::move(error)); });
    co_await arrivalOf(answer);
    _playReviewInfo.reset();  // a flow serves one launch
    if (answer->error) {
        // Follows the Opening call made before the launch, since no review screen came up.
        OwnScreens::NotOpened();
        DirectlyOpen();
    }
}

void AppRating::DirectlyOpen() {
    const std::string url = StorePageURL();
    if (!pl::Browser::openURL(url)) pl::Log::line("Store page could not be opened: " + url);
}

std::string AppRating::StorePageURL() const {
    return "https://" + storeHost + "/store/apps/details?id=" + applicationId;
}
