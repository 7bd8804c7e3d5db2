#pragma once
// The ads manager with both adapters, AdMob's simulated SDK quick like MAX's.
#include <string>
#include <vector>

#include "AdsFixture.h"
#include "monetization/ads/AdNetworkAdmob.h"

namespace pltest {

class AdmobFixture : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        pl::AdNetworkScript& admob = profile_.services.ads.admob;
        admob.initLatency = 0.1;
        for (pl::AdFormatScript* f : {&admob.banner, &admob.mrec, &admob.interstitial, &admob.rewarded}) {
            f->latency = 0.1;
            f->timeOnAd = 1;
        }
        pl::DeviceProfile::setCurrent(profile_);
    }

    /// Built with the AdMob adapter on the manager's object; the remote switches set, nothing started.
    AdsManager& buildWithAdmob(bool showAdMob, bool showCollapsable) {
        AdsManager& m = create();
        m.BannerID = "admob-banner";
        m.MrecID = "admob-mrec";
        m.InterstitialID = "admob-inter";
        m.RewardedID = "admob-rewarded";
        m.Admob = &pl::GameObject::create("Admob", &m.gameObject().transform()).addComponent<AdNetworkAdmob>();
        AdsManager::RemoteSettings().ShowAdMob = showAdMob;
        AdsManager::RemoteSettings().ShowCollapsable = showCollapsable;
        runFrames(1);
        return m;
    }
    /// The same, with AdMob's SDK started and its completion handled.
    AdsManager& startAdmob(bool showAdMob, bool showCollapsable) {
        AdsManager& m = buildWithAdmob(showAdMob, showCollapsable);
        admob().Initialize();
        runFor(0.3f);
        return m;
    }
    AdNetworkAdmob& admob() { return static_cast<AdNetworkAdmob&>(*AdsManager::Instance->Admob); }

    /// The parameters of AppMetrica's "Placements" events, oldest first.
    static std::vector<std::string> placements() {
        std::vector<std::string> out;
        for (const auto& r : records("appmetrica", "Placements")) out.push_back(r["params"].get<std::string>());
        return out;
    }
    /// Toasts need an activity to show in; a headless test has none.
    struct WithActivity {
        WithActivity() { pl::Application::setHeadless(false); }
        ~WithActivity() { pl::Application::setHeadless(true); }
    };
    /// Long enough for a 1 s ad to close and its close to be handled.
    void watchAd() { runFor(1.3f); }

    static std::vector<pl::Json::Value> admobRecords(const std::string& name) { return records("admob", name); }
    /// The extras of every load call named `name`, oldest first.
    static std::vector<pl::Json::Value> extrasOf(const std::string& name) {
        std::vector<pl::Json::Value> out;
        for (auto& r : admobRecords(name)) out.push_back(r["extras"]);
        return out;
    }
};

}  // namespace pltest
