/*
 * Builds a small scene for looking at simulated ads and keeps it drawn. buildAdPreview sets up the
 * camera, light and ground, registers a banner and an MREC under two fixed keys, and then creates
 * the panel object. On each GUI pass the panel reads both rectangles back by those same keys and
 * places the interstitial in the space they leave, so the layout follows wherever the views really
 * ended up. Destroying the panel removes both views, which tie their lifetime to it.
 */
#include "tools/AdPreview.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/desktop/SimScreen.h"
#include "platform/render/Camera.h"
#include "platform/render/Gui.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr const char* kBannerKey = "adpreview.banner";
constexpr const char* kMrecKey = "adpreview.mrec";

// Owns the preview's views and draws the interstitial's creative where neither view is.
class AdPreviewPanel final : public pl::Component {
public:
    void OnGUI() override;
    void OnDestroy() override {
        pl::SimScreen::removeBanner(kBannerKey);
        pl::SimScreen::removeBanner(kMrecKey);
    }
};

void AdPreviewPanel::OnGUI() {
    const auto banner = pl::SimScreen::bannerRect(kBannerKey);
    const auto mrec = pl::SimScreen::bannerRect(kMrecKey);
    // Both rectangles are needed to work out the free band, so nothing is drawn while either view
    // has none.
    if (!banner || !mrec) return;
    const float screenHeight = static_cast<float>(pl::Screen::height());
    // The band on the far side of the MREC from the banner.
    const bool bannerBelow = banner->y > mrec->y;
    // Rectangles are x, y, width, height with y growing downwards. With the banner below, the band
    // runs from the screen's top edge to the MREC's top; otherwise it runs from the MREC's bottom
    // edge to the screen's bottom.
    const float top = bannerBelow ? 0.f : mrec->y + mrec->w;
    const float bottom = bannerBelow ? mrec->y : screenHeight;
    const float margin = pl::SimScreen::pixelsPerDp() * 8;
    // The clamp stops a band thinner than its two margins from giving a negative size.
    const float height = std::max(0.f, bottom - top - 2 * margin);
    // Keeps the screen's aspect. On a 1080x1920 screen with a band of 700 pixels and a margin of
    // 16, the height is 668 and the width 668 * 1080 / 1920, about 376.
    const float width = height * static_cast<float>(pl::Screen::width()) / screenHeight;
    const glm::vec4 box((static_cast<float>(pl::Screen::width()) - width) * 0.5f, top + margin, width, height);
    // Filled first and two pixels larger on every side, so the creative drawn over it leaves a
    // thin white frame.
    pl::Gui::fill({box.x - 2, box.y - 2, box.z + 4, box.w + 4}, glm::vec4(1));
    pl::CoverRequest interstitial;
    interstitial.network = "AppLovin";
    interstitial.format = "Interstitial";
    interstitial.adUnitId = "preview-interstitial";
    interstitial.closeButtonAfter = 3;
    pl::SimScreen::drawPreview(interstitial, box);
}

void addBackdrop() {
    pl::GameObject& cam = pl::GameObject::create("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 4, -8});
    // Comes after the position, since the direction to the target depends on where the camera
    // stands.
    cam.transform().lookAt({0, 0.5f, 0});
    cam.addComponent<pl::Camera>().fieldOfView = 55;
    pl::GameObject& sun = pl::GameObject::create("Directional Light");
    sun.transform().setEulerAngles({50, 60, 0});
    sun.addComponent<pl::Light>();
    pl::GameObject& ground = pl::createPrimitive(pl::PrimitiveType::Plane, "Ground");
    ground.transform().setLocalScale({20, 1, 20});
    ground.getComponent<pl::MeshRenderer>()->material().color = {0.55f, 0.72f, 0.45f, 1};
}

}  // namespace

void buildAdPreview(pl::Scene&, int bannerPosition) {
    addBackdrop();
    pl::BannerRequest banner;
    banner.position = pl::admobPosition(bannerPosition).value_or(pl::ScreenPosition::BottomCenter);
    banner.network = "AppLovin";
    banner.adUnitId = "preview-banner";
    pl::SimScreen::setBanner(kBannerKey, banner);
    pl::SimScreen::showBanner(kBannerKey);

    pl::BannerRequest mrec;
    mrec.position = pl::ScreenPosition::Centered;
    mrec.widthDp = pl::SimScreen::kMrecSizeDp.x;
    mrec.heightDp = pl::SimScreen::kMrecSizeDp.y;
    mrec.network = "AdMob";
    mrec.adUnitId = "preview-mrec";
    pl::SimScreen::setBanner(kMrecKey, mrec);
    pl::SimScreen::showBanner(kMrecKey);

    pl::GameObject::create("Ad Preview").addComponent<AdPreviewPanel>();
}

}  // namespace content
