/*
 * Supplies builders for two templates: the popup, and the object that carries its watch component.
 * Registration only stores lambdas, each with its own copy of the settings it needs, so the
 * caller's settings object need not outlive the call. The popup's builder ignores the parent it is
 * handed and makes its own canvas, while the watch's builder puts its object under that parent.
 * The watch receives the same resourcePath the popup is registered under, so both have to come
 * from one settings object.
 */
#include "content/prefabs/InternetPanelPrefab.h"

#include "monetization/services/InternetPanelManager.h"
#include "monetization/services/NoInternetPanel.h"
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

constexpr const char* kWatchObject = "Internet Watch";
constexpr int kPopupSortingOrder = 100;  // above the game's UI and its other panels
constexpr glm::vec4 kBackdrop{0, 0, 0, 0.65f};
constexpr glm::vec4 kWindow{0.12f, 0.14f, 0.2f, 0.97f};
constexpr glm::vec4 kIcon{0.95f, 0.45f, 0.3f, 1};
constexpr glm::vec4 kRetry{0.2f, 0.62f, 0.35f, 1};

// Labels give up their raycasts so that a press on the words goes to what lies beneath them; the
// reference is handed back so that calls can be chained.
pl::Text& centred(pl::Text& text, glm::vec2 offset) {
    text.setAlignment(pl::TextAnchor::MiddleCenter);
    text.setRaycastTarget(false);
    text.rectTransform()->setAnchoredPosition(offset);
    return text;
}

pl::GameObject& buildPopup(const InternetWatchSettings& s) {
    pl::Canvas& canvas = pl::Ui::createCanvas("InternetPanel", kPopupSortingOrder);
    pl::GameObject& root = canvas.gameObject();
    root.setActive(false);  // wakes once whole, with its component's values set
    auto& panel = root.addComponent<NoInternetPanel>(s.NoInternetPanel);

    // The backdrop is a press target so nothing behind the popup can be touched.
    pl::Image& backdrop = pl::Ui::createImage("Backdrop", root.transform(), {0, 0}, kBackdrop);
    backdrop.rectTransform()->stretch();

    pl::Image& window = pl::Ui::createImage("Window", root.transform(), {900, 980}, kWindow,
                                            pl::SpriteFactory::roundedRect(128, 128, 48));
    pl::Transform& w = window.transform();
    pl::Image& icon = pl::Ui::createImage("Icon", w, {240, 240}, kIcon, pl::SpriteFactory::wifi(240));
    icon.setRaycastTarget(false);
    icon.rectTransform()->setAnchoredPosition({0, 250});
    centred(pl::Ui::createText("Title", w, {820, 130}, s.texts.title, 84), {0, 40});
    pl::Text& message = centred(pl::Ui::createText("Message", w, {760, 200}, s.texts.message, 46), {0, -120});
    message.setWrap(true);

    pl::Button& retry = pl::Ui::createButton("RetryButton", w, {520, 160}, s.texts.retry, kRetry);
    // At 160 high and centred on -350, the button spans -430 to -270, which stays inside the
    // window's lower edge at -490.
    retry.gameObject().getComponent<pl::RectTransform>()->setAnchoredPosition({0, -350});
    // The listener keeps a pl::Ref rather than a raw pointer and tests it on each press, so a
    // press that finds the panel gone does nothing.
    pl::Ref<NoInternetPanel> target = &panel;
    retry.onClick.addListener([target] {
        if (target) target->Panel_RetryBtn();
    });
    root.setActive(true);
    return root;
}

pl::GameObject& buildWatch(const InternetPanelManagerSettings& s, pl::Transform* parent) {
    pl::GameObject& holder = pl::GameObject::create(kWatchObject, parent);
    addInternetPanelManager(holder, s);
    return holder;
}

}  // namespace

void registerInternetPanel(const InternetWatchSettings& settings) {
    pl::Templates::registerBuilder(settings.InternetPanelManager.resourcePath,
                                   [settings](pl::Transform*) -> pl::GameObject& { return buildPopup(settings); });
    // Only the manager's part of the settings is captured, since the watch needs nothing of the
    // popup's texts.
    pl::Templates::registerBuilder(
        kInternetWatchResource,
        [manager = settings.InternetPanelManager](pl::Transform* parent) -> pl::GameObject& {
            return buildWatch(manager, parent);
        });
}

InternetPanelManager& addInternetPanelManager(pl::GameObject& holder, const InternetPanelManagerSettings& settings) {
    return holder.addComponent<InternetPanelManager>(settings.Visibility, settings.resourcePath);
}

}  // namespace content
