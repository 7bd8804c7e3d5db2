#pragma once
// An ads manager as a scene carries it (MAX adapter, remote switches), on the simulated SDKs with a
// quick scripted device, in fixed-step time.
#include <string>
#include <vector>

#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/ads/RemoteShowAds.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/DeviceProfile.h"
#include "platform/desktop/SimScreen.h"
#include "platform/services/AppLovinMax.h"
#include "platform/store/Prefs.h"
#include "support/EngineFixture.h"

namespace pltest {

class AdsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(pl::Prefs::open(dataDir()));
        quickDevice(profile_);
        pl::DeviceProfile::setCurrent(profile_);
    }

    /// A shipped profile, made quick the same way.
    void useShippedProfile(const char* name) {
        ASSERT_TRUE(pl::DeviceProfile::load(pl::Application::assetDirectory() / "profiles" / name, profile_));
        quickDevice(profile_);
        pl::DeviceProfile::setCurrent(profile_);
    }

    /// Latencies short and even, full-screen ads 1 s long, so timings read plainly.
    static void quickDevice(pl::DeviceProfile& p) {
        p.firebaseLatencySeconds = 0;
        pl::AdNetworkScript& max = p.services.ads.max;
        max.initLatency = 0.1;
        for (pl::AdFormatScript* f : {&max.banner, &max.interstitial, &max.rewarded, &max.appOpen}) {
            f->latency = 0.1;
            f->timeOnAd = 1;
        }
    }

    /// The ads objects as the game scene builds them, after their first frame.
    AdsManager& build() {
        AdsManager& m = create();
        runFrames(1);
        return m;
    }
    /// The same, just made.
    AdsManager& create() {
        pl::GameObject& root = pl::GameObject::createInactive("AdsManager");
        auto& m = root.addComponent<AdsManager>();
        m.MaxSDKKey = "key";
        m.MaxBanner = "banner";
        m.MaxInterstitial = "inter";
        m.MaxRewarded = "rewarded";
        m.MaxAppopen = "open";
        m.PrivacyPolicy = "https://example.org/privacy";
        m.Applovin = &pl::GameObject::create("Applovin", &root.transform()).addComponent<AdNetworkAppLovin>();
        auto& switches = root.addComponent<RemoteShowAds>();
        switches.keyShowAd = "ShowAds";
        switches.keyAppOpen = "ShowAppOpen_AfterAd";
        root.setActive(true);
        return m;
    }
    /// Built, with the MAX SDK started and every format set up.
    AdsManager& buildWithMax() {
        AdsManager& m = build();
        m.MaxShouldInitialize();
        m.Applovin->Initialize();
        runFor(0.3f);
        return m;
    }
    AdNetworkAppLovin& max() { return *AdsManager::Instance->Applovin; }

    /// "kind name" of the services-log lines of `service`, oldest first.
    static std::vector<std::string> logged(const std::string& service) {
        std::vector<std::string> lines;
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] == service) lines.push_back(r["kind"].get<std::string>() + " " + r.value("name", ""));
        return lines;
    }
    static std::vector<pl::Json::Value> records(const std::string& service, const std::string& name) {
        std::vector<pl::Json::Value> out;
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] == service && r.value("name", "") == name) out.push_back(r);
        return out;
    }
    /// Records of one ad format of MAX named `name`.
    static std::vector<pl::Json::Value> maxRecords(const std::string& name, const std::string& format) {
        std::vector<pl::Json::Value> out;
        for (auto& r : records("max", name))
            if (r.contains("format") && r["format"] == format) out.push_back(r);
        return out;
    }

    pl::DeviceProfile profile_;
};

}  // namespace pltest
