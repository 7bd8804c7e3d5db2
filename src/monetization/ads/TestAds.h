#pragma once
// The ad test panel: one operation per button, each a direct call on the ads manager, a counter of the
// rewards received, a banner as soon as its scene starts, and a three-finger touch that switches off the
// app-open ad shown on load. Main thread.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {
class Text;
}

class TestAds : public pl::Component {
public:
    pl::Ref<pl::Text> RewardCounter;  ///< (scene) shows the rewards received
    int rewardCount = 0;              ///< since the panel was created
    bool flag = false;                ///< the three-finger touch has switched the app-open show-on-load off

    void Start() override;
    void Update() override;

    void BannerShow();
    void BannerHide();
    void BannerDestroy();
    void MrecShow();
    void MrecHide();
    void MrecDestroy();
    void ShowInterstitial();
    void ShowRewarded();
    void ShowPrivacyPolicy();
    /// Does nothing: the panel has no consent form of its own.
    void ShowConsentForm();
    /// Loads the active scene again by its build index.
    void ReloadScene();
};
