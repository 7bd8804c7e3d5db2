/*
 * Registers a builder that makes the privacy-policy panel as one self-contained tree. The root
 * carries the canvas and the panel component, with a backdrop, a card, a logo above the card and
 * an event system below it. The tree is made inactive and woken only after the panel has its two
 * buttons and the enabler has its event system, so neither component starts without them. The
 * settings and the title are copied into the builder, which can therefore run long after
 * registration.
 */
#include "content/prefabs/PolicyPanelTemplate.h"

#include "content/scene/TitleLogo.h"

#include "monetization/consent/EventSystemEnabler.h"
#include "monetization/consent/SplashPolicyPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr int kSortingOrder = 50;  // over the launch scene's own UI
constexpr glm::vec4 kBackdrop{0, 0, 0, 0.55f};
constexpr glm::vec4 kCardColor{0.96f, 0.96f, 0.98f, 1};
constexpr glm::vec4 kInk{0.12f, 0.13f, 0.18f, 1};
constexpr glm::vec4 kAcceptColor{0.16f, 0.62f, 0.34f, 1};
constexpr glm::vec4 kPolicyColor{0.3f, 0.36f, 0.5f, 1};
// Canvas units; with width and height matched half and half, the card fits a tall portrait phone's width
// and a landscape window's height alike.
constexpr glm::vec2 kCardSize{900, 1000};
constexpr float kMatchWidthOrHeight = 0.5f;
constexpr float kLogoScale = 0.8f;
constexpr float kLogoGap = 20;  ///< canvas units between the logo and the card

// Places one line or block of ink-coloured text at height y from the card's centre, letting
// presses pass through it. Alignment is left to the caller.
pl::Text& cardText(const char* name, pl::Transform& card, glm::vec2 size, const std::string& text, float fontSize,
                   float y) {
    pl::Text& t = pl::Ui::createText(name, card, size, text, fontSize);
    t.setColor(kInk);
    t.setRaycastTarget(false);
    t.rectTransform()->setAnchoredPosition({0, y});
    return t;
}

pl::GameObject& buildPanel(const PolicyPanelSettings& s, const std::string& gameTitle, pl::Transform* parent) {
    pl::GameObject& root = pl::GameObject::createInactive(kPolicyPanelName, parent);
    root.addComponent<pl::RectTransform>();
    pl::Canvas& canvas = root.addComponent<pl::Canvas>();
    canvas.setSortingOrder(kSortingOrder);
    canvas.setMatchWidthOrHeight(kMatchWidthOrHeight);

    pl::Image& backdrop = pl::Ui::createImage("Backdrop", root.transform(), {100, 100}, kBackdrop);
    backdrop.rectTransform()->stretch();  // takes every press meant for what lies behind
    pl::Image& card = pl::Ui::createImage("Card", root.transform(), kCardSize, kCardColor,
                                          pl::SpriteFactory::roundedRect(128, 128, 48));
    pl::Transform& body = card.transform();
    // Half the card, half the scaled logo and the gap add up to the logo's centre. A logo 200
    // units high would give 500 + 80 + 20 = 600.
    const float aboveCard = kCardSize.y * 0.5f + kTitleLogoSize.y * kLogoScale * 0.5f + kLogoGap;
    buildTitleLogo(root.transform(), gameTitle, {0, aboveCard}, kLogoScale);
    // From here down the parts are stacked by hand inside the card's -500 to 500: title 290 to
    // 430, text -140 to 280, Accept -300 to -160, policy -445 to -335. A change to one height
    // means checking its neighbours.
    cardText("Title", body, {800, 140}, s.title, 80, 360);
    pl::Text& text = cardText("Text", body, {780, 420}, s.text, 44, 70);
    text.setAlignment(pl::TextAnchor::MiddleCenter);

    auto& panel = root.addComponent<SplashPolicyPanel>();
    pl::Button& accept = pl::Ui::createButton("AcceptBtn", body, {620, 140}, s.acceptLabel, kAcceptColor);
    accept.getComponent<pl::RectTransform>()->setAnchoredPosition({0, -230});
    pl::Button& policy = pl::Ui::createButton("PolicyBtn", body, {620, 110}, s.policyLabel, kPolicyColor);
    policy.getComponent<pl::RectTransform>()->setAnchoredPosition({0, -390});
    // The component was added while the root was inactive, so these assignments still come before
    // it wakes.
    panel.m_AcceptBtn = &accept;
    panel.m_PolicyBtn = &policy;

    pl::GameObject& events = pl::GameObject::create("EventSystem", &root.transform());
    auto& eventSystem = events.addComponent<pl::EventSystem>();
    // The enabler is given the event system on its own object, so it acts on this panel's system
    // and needs no search for it.
    events.addComponent<EventSystemEnabler>().m_EventSystem = &eventSystem;
    root.setActive(true);
    return root;
}

}  // namespace

void registerPolicyPanel(const std::string& resourcePath, const PolicyPanelSettings& settings,
                         const std::string& gameTitle) {
    pl::Templates::registerBuilder(resourcePath, [settings, gameTitle](pl::Transform* parent) -> pl::GameObject& {
        return buildPanel(settings, gameTitle, parent);
    });
}

}  // namespace content
