#pragma once
// The store's in-app review: a review flow is prepared when the scene starts and launched on request;
// whenever the review service fails, the app's page on the store opens instead. One per process; it
// survives scene loads. Main thread (the service's answers are awaited inside the routines).
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/ReviewService.h"

class AppRating : public pl::Component {
public:
    /// The single instance.
    static inline pl::Ref<AppRating> instance;

    // Settings (build configuration).
    std::string storeHost;      ///< the store's web host, e.g. "play.google.com"
    std::string applicationId;  ///< the app's identifier on the store

    /// A prepared review flow, ready to launch; cleared after each launch.
    std::optional<pl::ReviewFlowHandle> _playReviewInfo;
    /// The preparation started at scene start.
    pl::RoutineHandle _prepareRoutine;

    void Start() override;
    /// Prepares a flow again.
    void Init();
    /// Launches the review (a rate button).
    void RateAndReview();
    /// Requests a flow; on failure opens the store page when `force`, else stays silent.
    pl::Routine InitReview(bool force);
    /// Shows the review flow, preparing one first when none is held; the store page on failure.
    pl::Routine LaunchReview();
    /// Opens the store's page of this app.
    void DirectlyOpen();
    /// https://<storeHost>/store/apps/details?id=<applicationId>
    std::string StorePageURL() const;

private:
    static void ResetToStart();
    static const bool kResetRegistered;
};
