/*
 * Builds the settings screen, a pop-in animation for panels and a spotlight overlay out of UI
 * elements and AnimationHandler components. Both covers start inactive and are filled in while
 * hidden, so fields set after a handler is added are in place before it first wakes. In the
 * settings screen the root fades while the card inside it pops, and the buttons reach the panel
 * through references held by their listeners. Times and curves come from the feedback
 * configuration.
 */
#include "content/scene/FeedbackSettingsPanel.h"

#include "content/scene/FeedbackIcons.h"
#include "content/scene/HudButton.h"
#include "game/feedback/AnimationHandler.h"
#include "game/feedback/CutOutImage.h"
#include "game/feedback/SettingsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr int kToggleSize = 170;
// The card's rows, canvas units from its centre: each control has a band of its own with a gap around it.
constexpr glm::vec2 kBodySize{820, 1060};
// The card reaches 530 up and down from its centre. The title covers 350 to 490, the vibration
// toggle 130 to 300 and the sound toggle -70 to 100; a changed row or size must keep these bands
// apart.
constexpr float kTitleY = 420, kVibrationY = 215, kSoundY = 15;
constexpr glm::vec2 kLinkSize{560, 112};
constexpr float kPrivacyPolicyY = -345;
constexpr glm::vec4 kBackdrop{0, 0, 0, 0.6f};
constexpr glm::vec4 kPanelColor{0.13f, 0.15f, 0.22f, 0.97f};
constexpr glm::vec4 kButtonColor{0.25f, 0.29f, 0.4f, 1};

// Added while its object sleeps, so the handler wakes with its values set, as scene objects do.
AnimationHandler& animate(pl::GameObject& go, AnimationType type, float time, const pl::Curve& curve,
                          bool playWhenShown) {
    // The object's own flag is put back at the end, so an object that was hidden stays hidden.
    const bool shown = go.activeSelf();
    go.setActive(false);
    AnimationHandler& h = go.addComponent<AnimationHandler>();
    h.type = type;
    h.time = time;
    h.curve = curve;
    h.PlayWhenShown = playWhenShown;
    go.setActive(shown);
    return h;
}

// A full-canvas element whose group fades it in whenever it is shown.
pl::GameObject& fadingCover(const char* name, pl::Transform& canvas, const FeedbackPanel& p) {
    pl::GameObject& root = pl::Ui::createElement(name, canvas, {100, 100});
    // Hidden before the handler is added, and left so by animate(), so the canvas group below is
    // assigned before the handler wakes.
    root.setActive(false);
    root.getComponent<pl::RectTransform>()->stretch();
    AnimationHandler& fade = animate(root, AnimationType::Fade, p.fadeTime, p.fadeCurve, true);
    fade.canvasGroup = &root.addComponent<pl::CanvasGroup>();
    return root;
}

pl::Text& panelLabel(const char* name, pl::Transform& parent, glm::vec2 size, const char* text, float fontSize,
                glm::vec2 at) {
    pl::Text& t = pl::Ui::createText(name, parent, size, text, fontSize);
    t.setAlignment(pl::TextAnchor::MiddleLeft);
    t.setRaycastTarget(false);
    t.rectTransform()->setAnchoredPosition(at);
    return t;
}

// Makes one row: the label at the left, the picture that acts as the button at the right. `name`
// is both the label's text and the stem of the object's name. `onClick` is set to the new button's
// event, for the caller to add a listener once the panel is wired; it points into the button and
// lives no longer than it.
BttonsOnOff toggle(const char* name, pl::Transform& body, float y, pl::SpritePtr on, pl::SpritePtr off,
                   pl::UiEvent*& onClick) {
    // The label spans x -360 to 60 and the toggle 145 to 315, which leaves 85 units between them.
    panelLabel(name, body, {420, 120}, name, 64, {-150, y});
    pl::Image& image =
        pl::Ui::createImage(std::string(name) + "Toggle", body, {kToggleSize, kToggleSize}, glm::vec4(1), on);
    image.rectTransform()->setAnchoredPosition({230, y});
    onClick = &image.gameObject().addComponent<pl::Button>().onClick;
    // `on` was passed to the image by copy, because the pair returned here needs it again.
    return {&image, std::move(on), std::move(off)};
}

}  // namespace

SettingsScreen buildSettingsPanel(pl::Transform& canvasTransform, const FeedbackConfig& config) {
    const FeedbackPanel& p = config.panel;

    pl::Button& gearButton = createHudIconButton("SettingsButton", canvasTransform, 140, FeedbackIcons::gear(100));
    pl::RectTransform& gearRect = *gearButton.getComponent<pl::RectTransform>();
    gearRect.setAnchors({0, 1}, {0, 1});
    gearRect.setPivot({0, 1});
    gearRect.setAnchoredPosition({40, -40});  // the top-left corner, in the row of the restart button

    // Made after the gear button under the same canvas, so it lies over the gear while open.
    pl::GameObject& root = fadingCover("SettingsPanel", canvasTransform, p);
    pl::Image& backdrop = root.addComponent<pl::Image>();
    backdrop.setColor(kBackdrop);  // takes the presses meant for the game behind it
    SettingsPanel& panel = root.addComponent<SettingsPanel>();
    panel.PrivacyPolicy = p.PrivacyPolicy;

    pl::Image& bodyImage = pl::Ui::createImage(kSettingsBodyName, root.transform(), kBodySize, kPanelColor,
                                               pl::SpriteFactory::roundedRect(128, 128, 48));
    bodyImage.setType(pl::ImageType::Sliced);
    pl::GameObject& body = bodyImage.gameObject();
    // The pop belongs to the card and the fade to the root, so the backdrop does not scale with
    // the card.
    addPopIn(body, config);
    // The card now has two handlers: the pop runs when it is shown, this one only when started.
    // The Close button therefore keeps a reference to this very handler instead of looking one up
    // on the card.
    AnimationHandler& closing = animate(body, AnimationType::Close, p.closeTime, p.closeCurve, false);

    pl::Text& title = pl::Ui::createText("Title", body.transform(), {700, 140}, "Settings", 84);
    title.setAlignment(pl::TextAnchor::MiddleCenter);
    title.setRaycastTarget(false);
    title.rectTransform()->setAnchoredPosition({0, kTitleY});

    // Filled in by toggle() below; the listeners are added only after both rows exist.
    pl::UiEvent* vibrationClick = nullptr;
    pl::UiEvent* soundClick = nullptr;
    panel._Vibration = toggle("Vibration", body.transform(), kVibrationY, FeedbackIcons::vibration(kToggleSize, true),
                              FeedbackIcons::vibration(kToggleSize, false), vibrationClick);
    panel.Music = toggle("Sound", body.transform(), kSoundY, FeedbackIcons::sound(kToggleSize, true),
                         FeedbackIcons::sound(kToggleSize, false), soundClick);

    pl::Button& privacy =
        pl::Ui::createButton("PrivacyPolicy", body.transform(), kLinkSize, "Privacy Policy", kButtonColor);
    privacy.getComponent<pl::RectTransform>()->setAnchoredPosition({0, kPrivacyPolicyY});
    pl::Button& close = pl::Ui::createButton("Close", body.transform(), {110, 110}, "X", kButtonColor);
    pl::RectTransform& closeRect = *close.getComponent<pl::RectTransform>();
    closeRect.setAnchors({1, 1}, {1, 1});
    closeRect.setPivot({1, 1});
    closeRect.setAnchoredPosition({-24, -24});

    const pl::Ref<SettingsPanel> target(panel);
    // The gear hangs on the canvas, outside the panel, and can still be pressed when the panel is
    // gone, hence the test. The other buttons are children of the panel's card.
    gearButton.onClick.addListener([target] {
        if (target) target->showSettings();
    });
    vibrationClick->addListener([target] { target->VibBtn(); });
    soundClick->addListener([target] { target->SoundBtn(); });
    privacy.onClick.addListener([target] { target->PrivacyPolicyLink(); });
    const pl::Ref<AnimationHandler> closer(closing);
    close.onClick.addListener([closer] { closer->CloseOnly(); });
    return {&gearButton, &panel};
}

void addPopIn(pl::GameObject& panel, const FeedbackConfig& config) {
    animate(panel, AnimationType::Enter, config.panel.enterTime, config.panel.enterCurve, true);
}

// Moving "Aim" carries the hole, the darkness around it and the arrow together, since all hang
// under it. None of the pictures takes presses, so they go through to the UI below, in the dark
// part as well as in the hole.
pl::GameObject& buildSpotlight(pl::Transform& canvasTransform, float diameter, const FeedbackConfig& config) {
    const FeedbackPanel& p = config.panel;
    pl::GameObject& root = fadingCover("Spotlight", canvasTransform, p);
    pl::GameObject& aim = pl::Ui::createElement("Aim", root.transform(), {diameter, diameter});

    pl::Image& hole = pl::Ui::createImage("Hole", aim.transform(), {diameter, diameter}, glm::vec4(1),
                                          pl::SpriteFactory::circle(256));
    hole.setRaycastTarget(false);
    hole.gameObject().addComponent<pl::Mask>().setShowMaskGraphic(false);
    // Centred on the hole, so it reaches 3000 units to each side and has to cover the canvas even
    // with the hole near an edge.
    pl::GameObject& dark = pl::Ui::createElement("Dark", hole.transform(), {6000, 6000});  // beyond any screen
    CutOutImage& cut = dark.addComponent<CutOutImage>();
    cut.setColor({0, 0, 0, 0.7f});
    cut.setRaycastTarget(false);

    // Outside the mask, which would clip it away.
    pl::Image& arrow =
        pl::Ui::createImage("Arrow", aim.transform(), {120, 120}, glm::vec4(1), pl::SpriteFactory::arrowUp(120));
    arrow.setRaycastTarget(false);
    // The arrow is 120 tall, so its tip stays 30 units below the hole. For a diameter of 200 its
    // centre is at -190, its top at -130 and the rim at -100.
    arrow.rectTransform()->setAnchoredPosition({0, -(diameter * 0.5f + 90)});
    AnimationHandler& bob = animate(arrow.gameObject(), AnimationType::UpgradingArrow, p.arrowTime, p.arrowCurve, true);
    // These two are set after animate() returns, which works because the spotlight's root is still
    // inactive.
    bob.Loop = true;
    bob.rect = arrow.rectTransform();
    return root;
}

}  // namespace content
