/*
 * Reads and checks the launch settings once, then registers a scene builder that works from the
 * values it captured. registerLaunchContent finishes both reads and the index check before its
 * first registration, so a bad file leaves no half-registered content. When the scene is loaded,
 * buildLaunchScene creates the advertising objects, then the canvas with the bar, and last the
 * splash object, whose components need the bar and each other.
 */
#include "content/scene/LaunchScene.h"

#include "content/data/GameSceneSettings.h"
#include "content/prefabs/PolicyPanelTemplate.h"
#include "content/scene/AdsObjects.h"
#include "content/scene/TitleLogo.h"
#include "monetization/ads/AdsReport.h"
#include "monetization/consent/ConsentReport.h"
#include "monetization/consent/SplashLoadingDummy.h"
#include "monetization/consent/SplashManager.h"
#include "monetization/services/RemoteReport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/DevOverlay.h"
#include "platform/store/SettingsReader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace content {
namespace {

constexpr glm::vec4 kBackground{0.1f, 0.12f, 0.2f, 1};
constexpr glm::vec4 kBarBack{1, 1, 1, 0.18f};
constexpr glm::vec4 kBarFill{1, 0.78f, 0.2f, 1};
constexpr glm::vec2 kBarSize{760, 48};
// Canvas units: narrower and lower than the policy panel's card, which hides it while the panel shows
// the logo of its own above.
constexpr float kLogoHeight = 240;
constexpr float kLogoScale = 0.8f;

// Returns the fill and not the back, because buildLaunchScene hands that image to
// SplashLoadingDummy as its LoadingBar.
pl::Image& buildLoadingBar(pl::Transform& canvas, const LaunchSceneSettings& s) {
    pl::Image& back =
        pl::Ui::createImage("LoadingBarBack", canvas, kBarSize, kBarBack, pl::SpriteFactory::roundedRect(48, 48, 22));
    back.rectTransform()->setAnchoredPosition({0, -560});
    // 24 narrower and 16 lower than the back, so 736 by 32, which leaves a rim of the back visible
    // round a full bar.
    pl::Image& bar = pl::Ui::createImage(kLoadingBarName, back.transform(), kBarSize - glm::vec2(24, 16), kBarFill);
    bar.setType(pl::ImageType::Filled);
    bar.setFillMethod(pl::FillMethod::Horizontal);
    bar.setFillOrigin(pl::Image::kOriginLeft);
    bar.setFillAmount(0);
    pl::Text& label = pl::Ui::createText("LoadingText", canvas, {760, 80}, s.loadingText, 44);
    label.setRaycastTarget(false);
    label.rectTransform()->setAnchoredPosition({0, -480});
    return bar;
}

}  // namespace

std::string registerLaunchContent(const std::filesystem::path& assetDir) {
    LaunchSceneSettings launch;
    const std::filesystem::path file = assetDir / "scenes" / "launch.json";
    if (pl::JsonResult read = pl::Settings::readFile(file, launch); !read) return read.message;
    // The launch scene loading itself would start over forever.
    if (launch.SplashLoadingDummy.SceneToLoadIndex == kLaunchSceneIndex)
        return file.string() + ": $.SplashLoadingDummy.SceneToLoadIndex: expected the build index of another scene (" +
               std::to_string(kLaunchSceneIndex) + " is the launch scene itself), got " +
               std::to_string(kLaunchSceneIndex);
    // Only the Ads values are used from these settings, yet a failed read of game.json stops the
    // whole registration.
    GameSceneSettings game;
    if (pl::JsonResult read = pl::Settings::readFile(assetDir / "scenes" / "game.json", game); !read)
        return read.message;
    // The panel is registered under the path that buildLaunchScene later gives to SplashManager,
    // so both come from one setting and cannot drift apart.
    registerPolicyPanel(launch.SplashManager.resourcePath, launch.PolicyPanel, launch.title);
    pl::DevOverlay::addPage("Consent", &ConsentReport::Describe);
    pl::DevOverlay::addPage("Ads", &AdsReport::Describe);
    pl::DevOverlay::addPage("Remote configuration", &RemoteReport::Describe);
    // The builder captures copies: the locals are gone by the time a scene loads, and edits to the
    // JSON files show only after another registration.
    pl::SceneManager::registerScene(kLaunchSceneIndex, "Launch",
                                    [launch, ads = game.Ads](pl::Scene&) { buildLaunchScene(launch, ads); });
    return {};
}

void buildLaunchScene(const LaunchSceneSettings& s, const AdsSceneSettings& ads) {
    buildAdsObjects(ads);

    pl::Canvas& canvas = pl::Ui::createCanvas("Canvas");
    pl::Transform& root = canvas.transform();
    pl::Image& background = pl::Ui::createImage("Background", root, {100, 100}, kBackground);
    background.rectTransform()->stretch();
    buildTitleLogo(root, s.title, {0, kLogoHeight}, kLogoScale);
    pl::Image& bar = buildLoadingBar(root, s);

    // Stays inactive while its components are added and wired, so neither runs with an empty
    // LoadingBar or Callback.
    pl::GameObject& splash = pl::GameObject::createInactive("Splash");
    auto& loading = splash.addComponent<SplashLoadingDummy>();
    loading.LoadingBar = &bar;
    loading.LoadingDuration = s.SplashLoadingDummy.LoadingDuration;
    loading.SceneToLoadIndex = s.SplashLoadingDummy.SceneToLoadIndex;
    auto& manager = splash.addComponent<SplashManager>();
    // The loading component must exist first, as the manager takes a pointer to it.
    manager.Callback = &loading;
    manager.resourcePath = s.SplashManager.resourcePath;
    manager.ShowAppopenOnLoad = s.SplashManager.ShowAppopenOnLoad;
    splash.setActive(true);
}

}  // namespace content
