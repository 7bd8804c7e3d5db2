#include "content/scene/PrivacyOptionsButton.h"

#include "monetization/consent/ConsentPreferences.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {
constexpr glm::vec4 kButtonColor{0.25f, 0.29f, 0.4f, 1};
constexpr glm::vec4 kCover{0, 0, 0, 0.7f};
}  // namespace

void buildPrivacyOptions(pl::Transform& canvas, pl::GameObject& panelBody) {
    // In its own row between the sound toggle and the privacy-policy link, as big as the link.
    pl::Button& button =
        pl::Ui::createButton("PrivacyOptions", panelBody.transform(), {560, 112}, "Privacy Options", kButtonColor);
    button.getComponent<pl::RectTransform>()->setAnchoredPosition({0, -175});

    pl::Image& loading = pl::Ui::createImage("PrivacyOptionsLoading", canvas, {100, 100}, kCover);
    loading.rectTransform()->stretch();  // no presses reach the game while the form is prepared
    pl::Text& text = pl::Ui::createText("Text", loading.transform(), {800, 120}, "Loading...", 60);
    text.setRaycastTarget(false);
    loading.gameObject().setActive(false);

    auto& preferences = pl::Ui::createElement("ConsentPreferences", canvas, {0, 0}).addComponent<ConsentPreferences>();
    preferences.SettingsBtn = &button;
    preferences.LoadingPanel = &loading.gameObject();
    const pl::Ref<ConsentPreferences> target = preferences;
    button.onClick.addListener([target] {
        if (target) target->OpenSettings();
    });
}

}  // namespace content
