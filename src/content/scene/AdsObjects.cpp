/*
 * Builds the ads manager object from plain settings, with its network adapters as children and the
 * remote switches, delay value, consent controller and connectivity watch attached. Everything
 * hangs on one inactive root, and activating that root is the last step, so components under it
 * wake with their settings and references filled in. New parts belong before that activation.
 */
#include "content/scene/AdsObjects.h"

#include "content/prefabs/InternetPanelPrefab.h"
#include "content/scene/ConsentObjects.h"
#include "monetization/ads/AdNetworkAdmob.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/RemoteInterstitialValue.h"
#include "monetization/ads/RemoteShowAds.h"
#include "monetization/services/InternetPanelManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Template.h"

namespace content {
namespace {

// A plain copy, field by field, so a new setting has no effect until it is added here too. It must
// run before the root is activated.
void setUp(AdsManager& m, const AdsManagerSettings& s) {
    m.SkipFirstAppopen = s.SkipFirstAppopen;
    m.IsForFamily = s.IsForFamily;
    m.TestAds = s.TestAds;
    m.AppID = s.AppID;
    m.BannerID = s.BannerID;
    m.MrecID = s.MrecID;
    m.InterstitialID = s.InterstitialID;
    m.RewardedID = s.RewardedID;
    m.MaxSDKKey = s.MaxSDKKey;
    m.MaxBanner = s.MaxBanner;
    m.MaxInterstitial = s.MaxInterstitial;
    m.MaxRewarded = s.MaxRewarded;
    m.MaxAppopen = s.MaxAppopen;
    m.Banners.BannerBgColor = s.BannerBgColor;
    m.Banners.BannerSize = s.BannerSize;
    m.Banners.BannerPos = s.BannerPos;
    m.Banners.MrecPos = s.MrecPos;
    m.PrivacyPolicy = s.PrivacyPolicy;
    m.NextAppOpenDelay = s.NextAppOpenDelay;
}

// The connectivity watch, when its resource is registered, rides on the manager's object.
void addInternetWatch(AdsManager& manager) {
    // Without the resource, InternetPanel keeps its default and the rest of the build goes on.
    if (!pl::Templates::has(kInternetWatchResource)) return;
    const pl::InstantiateResult watch = pl::Templates::instantiate(kInternetWatchResource, &manager.transform());
    // A failed instantiation is logged and not fatal: ads are still set up, only without the
    // watch.
    if (!watch) {
        pl::Log::line(watch.error);
        return;
    }
    manager.InternetPanel = watch.object->getComponent<InternetPanelManager>();
}

}  // namespace

void buildAdsObjects(const AdsSceneSettings& s) {
    // Inactive until the references are set: the manager and the switches wake with their values.
    pl::GameObject& root = pl::GameObject::createInactive("AdsManager");
    auto& manager = root.addComponent<AdsManager>();
    setUp(manager, s.AdsManager);
    // Each adapter gets its own child object. Under an inactive root they stay dormant until the
    // root is activated.
    manager.Applovin = &pl::GameObject::create("Applovin", &root.transform()).addComponent<AdNetworkAppLovin>();
    manager.Admob = &pl::GameObject::create("Admob", &root.transform()).addComponent<AdNetworkAdmob>();
    auto& switches = root.addComponent<RemoteShowAds>();
    switches.keyShowAd = s.RemoteShowAds.keyShowAd;
    switches.keyAppOpen = s.RemoteShowAds.keyAppOpen;
    switches.ShowAds = s.RemoteShowAds.ShowAds;
    switches.ShowAppOpen_AfterAd = s.RemoteShowAds.ShowAppOpen_AfterAd;
    root.addComponent<RemoteInterstitialValue>()._AdTimerValue.AdTimer = s.AdTimer;
    addConsentController(manager, s.AdmobConsentController);
    addInternetWatch(manager);
    // From here on the components run, so every assignment above has to come first.
    root.setActive(true);
}

}  // namespace content
