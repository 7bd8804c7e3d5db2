/*
 * Describes the ad settings as plain structs that list their own JSON keys. Each has a fields
 * template that passes a visitor the key, the member by reference and, where values are
 * restricted, a rule such as a range or a set of names. The top struct hands over the nested ones
 * in the same way, so one visitor can walk the whole tree. Member initialisers supply the values
 * held before a visitor writes.
 */
#pragma once
// The values set on the advertising objects that the game scene carries (the ads manager, its MAX
// adapter, the remote ad switches and the interstitial delay table), read strictly from the scene file.
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "content/data/ConsentControllerSettings.h"
#include "monetization/ads/AdTimerValue.h"
#include "monetization/ads/BannerWidth.h"
#include "platform/json/SettingsFields.h"

namespace content {

struct AdsManagerSettings {
    bool SkipFirstAppopen = true;
    bool IsForFamily = false;
    bool TestAds = false;
    std::string AppID, BannerID, MrecID, InterstitialID, RewardedID;
    std::string MaxSDKKey, MaxBanner, MaxInterstitial, MaxRewarded, MaxAppopen;
    glm::vec4 BannerBgColor{0, 0, 0, 1};
    BannerWidth BannerSize = BannerWidth::Full;
    int BannerPos = 1;  ///< AdMob position code 0..6
    int MrecPos = 4;
    std::string PrivacyPolicy;
    int NextAppOpenDelay = 5;  ///< seconds

    template <class V>
    void fields(V& v) {
        // Static, so the name table is built once per visitor type, on the first call, and not on
        // each read.
        static const pl::Settings::Names<BannerWidth> widths{
            {{BannerWidth::Full, "Full"}, {BannerWidth::Half, "Half"}}};
        v("SkipFirstAppopen", SkipFirstAppopen);
        v("IsForFamily", IsForFamily);
        v("TestAds", TestAds);
        v("AppID", AppID);
        v("BannerID", BannerID);
        v("MrecID", MrecID);
        v("InterstitialID", InterstitialID);
        v("RewardedID", RewardedID);
        v("MaxSDKKey", MaxSDKKey);
        v("MaxBanner", MaxBanner);
        v("MaxInterstitial", MaxInterstitial);
        v("MaxRewarded", MaxRewarded);
        v("MaxAppopen", MaxAppopen);
        v("BannerBgColor", BannerBgColor, pl::Settings::Rgba{});
        v("BannerSize", BannerSize, widths);
        v("BannerPos", BannerPos, pl::Settings::Range{0, 6});
        v("MrecPos", MrecPos, pl::Settings::Range{0, 6});
        v("PrivacyPolicy", PrivacyPolicy);
        // Bounds the delay to between none and one hour.
        v("NextAppOpenDelay", NextAppOpenDelay, pl::Settings::Range{0, 3600});
    }
};

// The two key members hold names, the two booleans hold the switches themselves. The default of
// keyShowAd spells the same as the ShowAds member, but in the JSON they are separate entries.
struct RemoteShowAdsSettings {
    std::string keyShowAd = "ShowAds";
    std::string keyAppOpen = "ShowAppOpen_AfterAd";
    bool ShowAds = true;
    bool ShowAppOpen_AfterAd = false;

    template <class V>
    void fields(V& v) {
        v("keyShowAd", keyShowAd);
        v("keyAppOpen", keyAppOpen);
        v("ShowAds", ShowAds);
        v("ShowAppOpen_AfterAd", ShowAppOpen_AfterAd);
    }
};

struct AdsSceneSettings {
    AdsManagerSettings AdsManager;
    RemoteShowAdsSettings RemoteShowAds;
    /// The delay table's first rows, before any remote value.
    std::vector<AdTimerClass> AdTimer;
    ConsentControllerSettings AdmobConsentController;

    template <class V>
    void fields(V& v) {
        v("AdsManager", AdsManager);
        v("RemoteShowAds", RemoteShowAds);
        v("AdTimer", AdTimer);
        v("AdmobConsentController", AdmobConsentController);
    }
};

}  // namespace content
