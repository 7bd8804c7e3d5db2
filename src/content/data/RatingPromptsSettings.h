#pragma once
// The star panel's values (assets/scenes/rating.json).
#include <string>

#include "platform/json/SettingsFields.h"

namespace content {

struct RatingPanelTexts {
    std::string title = "Enjoying the game?";
    std::string message = "Tap a star to rate it";
    std::string submit = "Submit";

    template <class V>
    void fields(V& v) {
        v("title", title);
        v("message", message);
        v("submit", submit);
    }
};

struct RatingPromptsSettings {
    int stars = 5;  ///< star buttons on the panel, bound to Rate(1) … Rate(stars)
    RatingPanelTexts texts;

    template <class V>
    void fields(V& v) {
        v("stars", stars, pl::Settings::Range{1, 10});
        v("texts", texts);
    }
};

}  // namespace content
