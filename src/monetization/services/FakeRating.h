#pragma once
// The game's own star-rating panel: the player picks a number of stars and submits; the choice is stored
// and reported, and only a rating above three stars leads on to the store's review. One per process (a
// newer one replaces the older); it survives scene loads.
#include <vector>

#include "platform/core/Component.h"

namespace pl {
class Button;
}

class FakeRating : public pl::Component {
public:
    /// The single instance.
    static inline pl::Ref<FakeRating> instance;

    // References (scene).
    /// The panel; hidden after a submission.
    pl::Ref<pl::GameObject> Popup;
    /// The star images, in order.
    std::vector<pl::Ref<pl::GameObject>> stars;
    /// Hidden until a star count is chosen.
    pl::Ref<pl::Button> Submit;

    /// The chosen number of stars.
    int StarsCount = 0;

    void Awake() override;
    void Start() override;

    /// A star button: shows the first `count` stars, hides the rest, and offers Submit.
    void Rate(int count);
    /// Stores and reports the choice, hides the panel; above three stars, launches the store's review.
    void OnSubmitFakeRating();
    /// The level that asks for a rating: launches the store's review directly, without this panel.
    void ShowFakeRatingPanel();

    /// The stored "IsRated" (0 until a first submission).
    static int onetime();
    static void onetime(int value);

    static constexpr const char* kRatingKey = "Rating";
    static constexpr const char* kIsRatedKey = "IsRated";
    /// Ratings above this lead on to the store's review.
    static constexpr int kStoreReviewAbove = 3;

private:
    static void ResetToStart();
    static const bool kResetRegistered;
};
