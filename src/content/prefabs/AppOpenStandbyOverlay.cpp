/*
 * Builds a translucent black veil with a hint on it and puts the AppOpenStandby component on the
 * veil, so the component and its visuals share one object.
 */
#include "content/prefabs/AppOpenStandbyOverlay.h"

#include "monetization/ads/AppOpenStandby.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {

void buildAppOpenStandby(pl::Transform& canvas) {
    // The zero size is only a placeholder, as the stretch on the next line ties the veil to its
    // parent.
    pl::Image& veil = pl::Ui::createImage("AppOpenStandby", canvas, {0, 0}, {0, 0, 0, 0.4f});
    veil.rectTransform()->stretch();
    veil.setRaycastTarget(false);
    pl::Text& hint = pl::Ui::createText("Hint", veil.transform(), {900, 160}, "Tap to play", 80);
    hint.setAlignment(pl::TextAnchor::MiddleCenter);
    hint.setRaycastTarget(false);
    hint.rectTransform()->setAnchors({0.5f, 0.3f}, {0.5f, 0.3f});  // below the characters
    veil.gameObject().addComponent<AppOpenStandby>();
}

}  // namespace content
