/*
 * Drives the star panel. A star button calls Rate, which reveals Submit; submitting stores and
 * reports the count, hides the panel and, for a high rating, passes on to AppRating. Submit must
 * be assigned before Start runs, because it is used there unchecked.
 */
#include "monetization/services/FakeRating.h"

#include <string>

#include "monetization/services/AnalyticsManager.h"
#include "monetization/services/AppRating.h"
#include "platform/core/Log.h"
#include "platform/core/Reset.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"  // completes the button's target reference

const bool FakeRating::kResetRegistered = pl::Reset::add(&FakeRating::ResetToStart);

void FakeRating::ResetToStart() { instance.reset(); }

void FakeRating::Awake() {
    // The newcomer takes over here, whereas AppRating keeps its first instance.
    if (instance && instance != this) pl::destroy(instance.get());
    instance = this;
    gameObject().dontDestroyOnLoad();
}

void FakeRating::Start() {
    StarsCount = 0;
    Submit->gameObject().setActive(false);
    // The listener captures a reference and tests it, so a click does nothing once that reference
    // is empty.
    pl::Ref<FakeRating> self = this;
    Submit->onClick.addListener([self] {
        if (self) self->OnSubmitFakeRating();
    });
}

void FakeRating::Rate(int count) {
    // With a count of 3, indices 0, 1 and 2 are shown and the rest hidden.
    for (size_t i = 0; i < stars.size(); ++i) stars[i]->setActive(static_cast<int>(i) < count);
    StarsCount = count;
    Submit->gameObject().setActive(true);
}

void FakeRating::OnSubmitFakeRating() {
    onetime(1);
    AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Rate", std::to_string(StarsCount)});
    pl::Prefs::setInt(kRatingKey, StarsCount);
    Popup->setActive(false);
    // Three stars end here; four go on to the store's review.
    if (pl::Prefs::getInt(kRatingKey, 0) <= kStoreReviewAbove) return;
    pl::Log::line("Rate Original");
    ShowFakeRatingPanel();
}

void FakeRating::ShowFakeRatingPanel() {
    if (AppRating::instance)
        AppRating::instance->RateAndReview();
    else
        pl::Log::line("Rating : no store review in this scene");
}

int FakeRating::onetime() { return pl::Prefs::getInt(kIsRatedKey, 0); }

void FakeRating::onetime(int value) { pl::Prefs::setInt(kIsRatedKey, value); }
