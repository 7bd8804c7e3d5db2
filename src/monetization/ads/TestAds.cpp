/*
 * Forwards the panel's buttons to the ads manager, which has to exist before Start runs because
 * the banner is requested there. Only the reward count and the one-shot touch switch are kept
 * here.
 */
#include "monetization/ads/TestAds.h"

#include <string>

#include "monetization/ads/AdsManager.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

void TestAds::Start() { BannerShow(); }

void TestAds::Update() {
    // Three or more touches in the same frame count; flag then keeps the call to one per panel.
    if (flag || pl::Input::touchCount() < 3) return;
    flag = true;
    AdsManager::Instance->SetAppOpenAutoShow(false);
}

void TestAds::BannerShow() { AdsManager::Instance->ShowBanner(); }
void TestAds::BannerHide() { AdsManager::Instance->HideBanner(); }
void TestAds::BannerDestroy() { AdsManager::Instance->DestroyBanner(); }
void TestAds::MrecShow() { AdsManager::Instance->ShowMREC(); }
void TestAds::MrecHide() { AdsManager::Instance->HideMREC(); }
void TestAds::MrecDestroy() { AdsManager::Instance->DestroyMREC(); }
void TestAds::ShowInterstitial() { AdsManager::Instance->ShowInterstitial("TestAds"); }

void TestAds::ShowRewarded() {
    const pl::Ref<TestAds> self = this;
    AdsManager::Instance->ShowRewarded(
        [self] {
            // A reward can arrive after ReloadScene has replaced this panel, and is then dropped
            // uncounted.
            if (!self) return;
            ++self->rewardCount;
            if (self->RewardCounter)
                self->RewardCounter->setText("Reward Count : " + std::to_string(self->rewardCount));
        },
        "TestAds_Count");
}

void TestAds::ShowPrivacyPolicy() { AdsManager::Instance->VisitPrivacyPolicy(); }
void TestAds::ShowConsentForm() {}

void TestAds::ReloadScene() { pl::SceneManager::loadScene(pl::SceneManager::activeScene().buildIndex()); }
