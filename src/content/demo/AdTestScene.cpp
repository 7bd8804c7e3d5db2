/*
 * Builds a scene for trying ads by hand: a grid of buttons wired to a TestAds component, one
 * button that goes through a RewardedAdAdapter, and a reward counter. registerAdTestScene reads
 * the settings once and gives the scene manager a callback, which runs buildAdTest on loading. The
 * ads objects are created before the UI, and the networks are started last, unless they already
 * run.
 */
#include "content/demo/AdTestScene.h"

#include <functional>
#include <utility>

#include "content/demo/AdTestSceneSettings.h"
#include "content/scene/AdsObjects.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/RewardedAdAdapter.h"
#include "monetization/ads/TestAds.h"
#include "monetization/services/MobileToast.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/json/SettingsReader.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

// Buttons 480 wide, centred at x -260 and 260, leave a gap of 40 between the columns; 96 high in
// rows of 110, they leave 14 between rows.
constexpr glm::vec4 kButtonColor{0.15f, 0.17f, 0.24f, 0.9f};
constexpr glm::vec2 kButtonSize{480, 96};
constexpr float kRowHeight = 110;
constexpr float kTop = -200;  // below a banner at the top

/// Places an element by the top centre of its cell in a two-column grid.
void placeInGrid(pl::GameObject& go, int index) {
    // The element must have a RectTransform. Even indices go left and odd ones right, two to a
    // row: index 3 lands at x 260, y -200 - 110 * 1 = -310.
    auto* rect = go.getComponent<pl::RectTransform>();
    rect->setAnchors({0.5f, 1}, {0.5f, 1});
    rect->setPivot({0.5f, 1});
    const float x = index % 2 == 0 ? -260.f : 260.f;
    rect->setAnchoredPosition({x, kTop - kRowHeight * static_cast<float>(index / 2)});
}

struct PanelButton {
    const char* name;
    const char* label;
    void (TestAds::*operation)();
};

// Table order is grid order. A new entry needs only a TestAds method without arguments; the
// adapter button and the counter move down by themselves.
constexpr PanelButton kPanelButtons[] = {
    {"BannerShow", "Banner Show", &TestAds::BannerShow},
    {"BannerHide", "Banner Hide", &TestAds::BannerHide},
    {"BannerDestroy", "Banner Destroy", &TestAds::BannerDestroy},
    {"MrecShow", "MREC Show", &TestAds::MrecShow},
    {"MrecHide", "MREC Hide", &TestAds::MrecHide},
    {"MrecDestroy", "MREC Destroy", &TestAds::MrecDestroy},
    {"Interstitial", "Interstitial", &TestAds::ShowInterstitial},
    {"Rewarded", "Rewarded", &TestAds::ShowRewarded},
    {"PrivacyPolicy", "Privacy Policy", &TestAds::ShowPrivacyPolicy},
    {"ConsentForm", "Consent Form", &TestAds::ShowConsentForm},
    {"ReloadScene", "Reload Scene", &TestAds::ReloadScene},
};

pl::Button& gridButton(const char* name, const char* label, pl::Transform& parent, int index) {
    pl::Button& b = pl::Ui::createButton(name, parent, kButtonSize, label, kButtonColor);
    placeInGrid(b.gameObject(), index);
    return b;
}

void buildAdTest(const AdTestSceneSettings& s) {
    pl::GameObject::create("Main Camera").addComponent<pl::Camera>();
    buildAdsObjects(s.Ads);
    pl::Canvas& canvas = pl::Ui::createCanvas("AdTest UI");
    pl::Transform& root = canvas.transform();

    auto& panel = canvas.gameObject().addComponent<TestAds>();
    int index = 0;
    // The listeners hold a Ref and test it before the call, so a click does nothing once the panel
    // is gone.
    const pl::Ref<TestAds> ref = &panel;
    for (const PanelButton& b : kPanelButtons)
        gridButton(b.name, b.label, root, index++).onClick.addListener([ref, op = b.operation] {
            if (ref) (ref.get()->*op)();
        });

    pl::Button& adapterButton = gridButton("RewardedAdapter", "Rewarded (adapter)", root, index++);
    auto& adapter = adapterButton.gameObject().addComponent<RewardedAdAdapter>();
    adapter.PlacementName = s.RewardedPlacement;
    // The message is copied into the listener, which therefore doesn't depend on s after the
    // build.
    adapter.OnRewardComplete.addListener([message = s.RewardedMessage] { MobileToast::Show(message, false); });
    const pl::Ref<RewardedAdAdapter> adapterRef = &adapter;
    adapterButton.onClick.addListener([adapterRef] {
        if (adapterRef) adapterRef->CallRewardedAd();
    });

    pl::Text& counter = pl::Ui::createText("RewardCounter", root, {1000, 100}, "Reward Count : 0", 64);
    counter.setAlignment(pl::TextAnchor::MiddleCenter);
    counter.setRaycastTarget(false);
    // Rounds up to the left cell of the first free row. Eleven table buttons and the adapter leave
    // index at 12, giving 2 * (13 / 2) = 12, row 6; an index of 13 would give 14, row 7.
    placeInGrid(counter.gameObject(), 2 * ((index + 1) / 2));
    // Keeps the row's y but centres the text, whose width of 1000 spans both columns.
    counter.rectTransform()->setAnchoredPosition({0, counter.rectTransform()->anchoredPosition().y});
    panel.RewardCounter = &counter;

    // As an accepted privacy policy does; a reloaded scene finds the networks started.
    AdsManager& manager = *AdsManager::Instance;
    // Returning here skips the auto-show setting too, so it is applied only on the load that
    // starts the networks.
    if (manager.Initialized) return;
    manager.SetAppOpenAutoShow(s.AppOpenAutoShow);
    manager.Initialize_AdNetworks();
}

}  // namespace

// A read error returns before registration, so the scene then stays unregistered. The callback
// owns a copy of the settings: reloading the scene reuses them and doesn't read the file again.
std::string registerAdTestScene(const std::filesystem::path& assetDir, int buildIndex) {
    AdTestSceneSettings settings;
    if (pl::JsonResult read = pl::Settings::readFile(assetDir / "scenes" / "adtest.json", settings); !read)
        return read.message;
    pl::SceneManager::registerScene(buildIndex, "AdTest", [settings](pl::Scene&) { buildAdTest(settings); });
    return {};
}

}  // namespace content
