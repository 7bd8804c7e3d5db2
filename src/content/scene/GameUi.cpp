#include "content/scene/GameUi.h"

#include "content/scene/BannerArea.h"
#include "content/scene/HudButton.h"
#include "content/scene/PunchArm.h"
#include "game/punch/FixedTouchField.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr glm::vec2 kRowButton{140, 140};
constexpr float kBottomRowGap = kBottomRowHeight - kRowButton.y;  ///< over the banner's strip
constexpr glm::vec2 kWinRibbonSize{1030, 180};
constexpr float kWinRibbonTop = 12;  ///< canvas units from the top edge
constexpr glm::vec4 kWinPlate{1, 0.74f, 0.16f, 1};
constexpr glm::vec4 kWinRim{0.62f, 0.2f, 0.05f, 1};

/// Places an element by its anchor point and offset from it (canvas units).
void place(pl::GameObject& go, glm::vec2 anchor, glm::vec2 offset) {
    auto* rect = go.getComponent<pl::RectTransform>();
    rect->setAnchors(anchor, anchor);
    rect->setPivot(anchor);
    rect->setAnchoredPosition(offset);
}

pl::Button& cornerButton(const char* name, pl::Transform& parent, glm::vec2 anchor, glm::vec2 offset, const char* label,
                         glm::vec2 size = {200, 140}) {
    pl::Button& b = createHudButton(name, parent, size, label);
    place(b.gameObject(), anchor, offset);
    return b;
}

/// Labels and pictures that lie over the play area must let presses through to the touch field.
pl::Text& uiLabel(const char* name, pl::Transform& parent, glm::vec2 size, const char* text, float fontSize) {
    pl::Text& t = pl::Ui::createText(name, parent, size, text, fontSize);
    t.setAlignment(pl::TextAnchor::MiddleCenter);
    t.setRaycastTarget(false);
    return t;
}

/// "Level Complete!" on a gold ribbon across the top row, where no character stands, so the knockout
/// is seen whole below it. Over the top row's buttons it takes their presses for the moment it shows.
pl::GameObject& buildWinRibbon(pl::Transform& root) {
    pl::Image& rim = pl::Ui::createImage("WinPanel", root, {kWinRibbonSize.x + 16, kWinRibbonSize.y + 16}, kWinRim,
                                         pl::SpriteFactory::roundedRect(128, 128, 48));
    rim.setType(pl::ImageType::Sliced);
    place(rim.gameObject(), {0.5f, 1}, {0, -kWinRibbonTop});
    pl::Image& plate = pl::Ui::createImage("Plate", rim.transform(), kWinRibbonSize, kWinPlate,
                                           pl::SpriteFactory::roundedRect(128, 128, 44));
    plate.setType(pl::ImageType::Sliced);
    plate.setRaycastTarget(false);
    pl::Text& shadow = uiLabel("Shadow", rim.transform(), kWinRibbonSize, "Level Complete!", 100);
    shadow.setColor(kWinRim);
    shadow.rectTransform()->setAnchoredPosition({5, -7});
    uiLabel("Title", rim.transform(), kWinRibbonSize, "Level Complete!", 100);
    return rim.gameObject();
}

}  // namespace

GameUi buildGameUi() {
    GameUi ui;
    pl::Canvas& canvas = pl::Ui::createCanvas("Game UI");
    pl::Transform& root = canvas.transform();
    ui.canvas = root;
    ui.touchField = &buildTouchField(root);
    ui.crossAir = &buildCrossAir(root);

    pl::Text& level = uiLabel("LevelNumber", root, {600, 130}, "Level 1", 72);
    place(level.gameObject(), {0.5f, 1}, {0, -60});
    ui.levelNumberText = &level;

    // The hand is moved in screen pixels, so it hangs directly under the canvas root.
    pl::Image& hand = pl::Ui::createImage("TutorialHand", root, {170, 170}, glm::vec4(1), pl::SpriteFactory::hand(170));
    hand.setRaycastTarget(false);
    hand.rectTransform()->setPivot({0.35f, 1});
    ui.tutorial = &hand.gameObject();

    // The controls keep to the edges, clear of the play area: restart at the top, the level switches and
    // the privacy link in a row standing on the bottom banner's strip (kept free whether or not it shows).
    ui.restartButton = &cornerButton("RestartButton", root, {1, 1}, {-40, -40}, "Restart", {240, 140});
    const float bottomRow = bottomBannerHeightPx() / canvas.scaleFactor() + kBottomRowGap;
    ui.previousButton = &cornerButton("PreviousButton", root, {0, 0}, {40, bottomRow}, "<", kRowButton);
    ui.nextButton = &cornerButton("NextButton", root, {1, 0}, {-40, bottomRow}, ">", kRowButton);
    ui.privacyButton = &cornerButton("PrivacyButton", root, {0, 0}, {200, bottomRow}, "Privacy", {240, 140});

    ui.winPanel = &buildWinRibbon(root);
    return ui;
}

}  // namespace content
