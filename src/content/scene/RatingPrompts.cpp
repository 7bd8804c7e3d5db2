/*
 * Registers a builder that makes two separate objects for each instance: one for the store review
 * and a canvas with a row of stars and a submit button. A press on a star goes through its
 * listener to FakeRating::Rate with the number of the star, and the filled images are listed in
 * rating.stars in that same order. Both objects are wired while inactive and woken last.
 */
#include "content/scene/RatingPrompts.h"

#include "monetization/services/AppRating.h"
#include "monetization/services/FakeRating.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr int kPanelSortingOrder = 90;  // over the game's UI, under the no-internet popup
constexpr glm::vec4 kBackdrop{0, 0, 0, 0.55f};
constexpr glm::vec4 kWindow{0.97f, 0.96f, 0.93f, 1};
constexpr glm::vec4 kInk{0.15f, 0.16f, 0.22f, 1};
constexpr glm::vec4 kEmptyStar{0.78f, 0.77f, 0.74f, 1};
constexpr glm::vec4 kStar{1, 0.76f, 0.1f, 1};
constexpr glm::vec4 kSubmit{0.2f, 0.5f, 0.9f, 1};
constexpr float kStarSize = 140;
constexpr float kStarGap = 20;

void setPosition(pl::GameObject& go, glm::vec2 position) {
    go.getComponent<pl::RectTransform>()->setAnchoredPosition(position);
}

pl::Text& promptLabel(pl::Transform& parent, const char* name, const std::string& text, float size, glm::vec2 at) {
    // The box is 1.6 times the font size high: 121.6 units for the title's 76.
    pl::Text& t = pl::Ui::createText(name, parent, {820, size * 1.6f}, text, size);
    t.setAlignment(pl::TextAnchor::MiddleCenter);
    t.setColor(kInk);
    t.setRaycastTarget(false);
    setPosition(t.gameObject(), at);
    return t;
}

/// An empty star that is a button; its filled star is a child, hidden until chosen.
pl::GameObject& buildStar(pl::Transform& row, int index, float x, FakeRating& rating) {
    pl::Button& button =
        pl::Ui::createButton("Star" + std::to_string(index + 1), row, {kStarSize, kStarSize}, "", kEmptyStar);
    pl::Image* outline = button.gameObject().getComponent<pl::Image>();
    outline->setType(pl::ImageType::Simple);
    outline->setSprite(pl::SpriteFactory::star(static_cast<int>(kStarSize)));
    setPosition(button.gameObject(), {x, 0});
    // The listener checks this handle first, so a press after FakeRating is gone does nothing.
    pl::Ref<FakeRating> target = &rating;
    button.onClick.addListener([target, count = index + 1] {
        if (target) target->Rate(count);
    });
    pl::Image& fill = pl::Ui::createImage("Fill", button.transform(), {kStarSize, kStarSize}, kStar,
                                          pl::SpriteFactory::star(static_cast<int>(kStarSize)));
    // It covers the button, so with raycasts on it could take the press meant for the star below.
    fill.setRaycastTarget(false);
    fill.gameObject().setActive(false);
    // The fill is returned, not the button, because rating.stars holds the fills.
    return fill.gameObject();
}

pl::GameObject& buildStarPanel(const RatingPromptsSettings& s) {
    pl::Canvas& canvas = pl::Ui::createCanvas("FakeRating", kPanelSortingOrder);
    pl::GameObject& root = canvas.gameObject();
    root.setActive(false);  // wakes once every reference is set
    auto& rating = root.addComponent<FakeRating>();

    // Holds what is seen, so it can be hidden while the root and its FakeRating stay active.
    pl::GameObject& popup = pl::Ui::createElement("Popup", root.transform(), {0, 0});
    popup.getComponent<pl::RectTransform>()->stretch();
    pl::Ui::createImage("Backdrop", popup.transform(), {0, 0}, kBackdrop).rectTransform()->stretch();
    pl::Image& window = pl::Ui::createImage("Window", popup.transform(), {960, 820}, kWindow,
                                            pl::SpriteFactory::roundedRect(128, 128, 48));
    pl::Transform& w = window.transform();
    promptLabel(w, "Title", s.texts.title, 76, {0, 280});
    promptLabel(w, "Message", s.texts.message, 48, {0, 160});

    // Five stars take 5 × 140 + 4 × 20 = 780 of the 900 units; six would need 940 and overrun the
    // row.
    pl::GameObject& row = pl::Ui::createElement("Stars", w, {900, kStarSize});
    setPosition(row, {0, 0});
    const float step = kStarSize + kStarGap;
    // Centres the stars on x = 0: with three of them the step is 160, so they sit at -160, 0 and
    // 160.
    const float first = -step * static_cast<float>(s.stars - 1) * 0.5f;
    for (int i = 0; i < s.stars; ++i)
        rating.stars.emplace_back(&buildStar(row.transform(), i, first + step * static_cast<float>(i), rating));

    pl::Button& submit = pl::Ui::createButton("Submit", w, {480, 150}, s.texts.submit, kSubmit);
    setPosition(submit.gameObject(), {0, -260});
    rating.Popup = &popup;
    rating.Submit = &submit;
    popup.setActive(false);  // the scene decides when it shows
    root.setActive(true);
    return root;
}

void buildStoreReview(const StorePage& store) {
    pl::GameObject& go = pl::GameObject::createInactive("AppRating");
    auto& review = go.addComponent<AppRating>();
    review.storeHost = store.host;
    review.applicationId = store.applicationId;
    go.setActive(true);
}

}  // namespace

void registerRatingPrompts(const RatingPromptsSettings& settings, const StorePage& store) {
    // The requested parent is ignored, so both objects are roots; only the star panel is returned,
    // and the review object is left to live by itself. Settings and store are copied because the
    // builder runs after this call has returned.
    pl::Templates::registerBuilder(kRatingPromptsResource, [settings, store](pl::Transform*) -> pl::GameObject& {
        buildStoreReview(store);
        return buildStarPanel(settings);
    });
}

}  // namespace content
