/*
 * Drives the ads test panel and the rewarded button against simulated ad networks. buildPanel
 * starts MAX first and then creates the panel, whose first frame shows the banner. The tests press
 * buttons by calling the panel's methods, let watchAd play the ad through, and compare the reward
 * counter with the service and toast records. The touch test also plugs an input module into the
 * engine, so that queued pointer events reach the panel.
 */
#include <gtest/gtest.h>

#include "AdmobFixture.h"
#include "monetization/ads/RewardedAdAdapter.h"
#include "monetization/ads/TestAds.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"
#include "platform/services/Toast.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace {

class TestAdsTest : public pltest::AdmobFixture {
protected:
    /// The panel with its counter, after its first frame; MAX started so rewarded ads come from it.
    TestAds& buildPanel() {
        buildWithMax();
        pl::Canvas& canvas = pl::Ui::createCanvas("Panel");
        auto& panel = canvas.gameObject().addComponent<TestAds>();
        // The counter is attached before the first frame and starts empty, so a test can tell "no
        // reward yet" from a written count.
        panel.RewardCounter = &pl::Ui::createText("RewardCounter", canvas.transform(), {400, 100}, "", 40);
        runFrames(1);
        return panel;
    }
};

TEST_F(TestAdsTest, ThePanelShowsABannerAtStartAndCountsEachRewardGranted) {
    TestAds& panel = buildPanel();
    EXPECT_TRUE(AdsManager::Instance->Banners.BannerStatus);
    // Two rounds show that the count accumulates: after the second ad the text reads 2, not 1.
    for (int i = 0; i < 2; ++i) {
        panel.ShowRewarded();
        watchAd();
    }
    EXPECT_EQ(panel.rewardCount, 2);
    EXPECT_EQ(panel.RewardCounter->text(), "Reward Count : 2");
}

TEST_F(TestAdsTest, OfflineARewardedPressShowsTheToastAndNothingElse) {
    TestAds& panel = buildPanel();
    // An ad has to be loaded before the device goes offline. Otherwise the missing show record
    // could be explained by an empty slot instead of the lost connection.
    max().HasRewarded(true);
    runFor(0.3f);
    ASSERT_TRUE(max().HasRewarded(false)) << "a rewarded ad is loaded";
    profile_.online = false;
    pl::DeviceProfile::setCurrent(profile_);
    {
        // A toast shows only while an activity is current, so the press happens inside this scope.
        WithActivity phone;
        panel.ShowRewarded();
    }
    // Gives an ad shown by mistake the time to grant its reward, which the checks on the count
    // would then catch.
    watchAd();
    ASSERT_EQ(pl::ToastRecords::history().size(), 1u);
    EXPECT_EQ(pl::ToastRecords::history()[0].message, "Sorry, No Internet Connection!");
    EXPECT_TRUE(maxRecords("showRewardedAd", "Rewarded").empty());
    EXPECT_EQ(panel.rewardCount, 0);
    EXPECT_EQ(panel.RewardCounter->text(), "");
}

TEST_F(TestAdsTest, TheConsentFormButtonDoesNothing) {
    TestAds& panel = buildPanel();
    // Counts the lines of every service, so any logged request caused by the button would show as
    // a difference.
    const size_t lines = pl::AnalyticsLog::records().size();
    panel.ShowConsentForm();
    runFrames(2);
    EXPECT_EQ(pl::AnalyticsLog::records().size(), lines);
}

TEST_F(TestAdsTest, OnlyTheFirstFrameWithThreeTouchesSwitchesTheAppOpenShowOnLoadOff) {
    pl::InputModule input(nullptr);
    engine().addModule(&input);
    TestAds& panel = buildPanel();
    AdsManager::Instance->isFirstLaunch();  // past the installation's first launch
    max().ShowAppOpenOnLoad = true;
    // Queues a press without a release, so fingers stay down across frames. Fingers 0, 1 and 2
    // land at x = 100, 150 and 200.
    const auto touch = [](int finger) {
        pl::Input::queue({pl::PointerEvent::Kind::Down, finger, {100.f + 50.f * static_cast<float>(finger), 100}});
    };
    touch(0);
    touch(1);
    runFrames(1);
    EXPECT_FALSE(panel.flag) << "two touches do nothing";
    EXPECT_TRUE(max().ShowAppOpenOnLoad);
    // The first two fingers are still down, so this one makes three.
    touch(2);
    runFrames(1);
    EXPECT_TRUE(panel.flag);
    EXPECT_FALSE(max().ShowAppOpenOnLoad);
    // Turned on again while three fingers are still down. It stays on because `flag` already
    // records that the panel has done its switch.
    max().ShowAppOpenOnLoad = true;
    runFrames(1);
    EXPECT_TRUE(max().ShowAppOpenOnLoad) << "at most once per panel";
    // The module is a local variable, so it has to leave the engine before the test returns. The
    // checks above are EXPECTs, which do not return early and skip this line.
    engine().removeModule(&input);
}

TEST_F(TestAdsTest, TheRewardedButtonRunsItsSceneActionsOncePerGrantUnderItsPlacement) {
    // No panel is built here: the button adapter works with the ads manager alone.
    buildWithMax();
    auto& adapter = pl::GameObject::create("Button").addComponent<RewardedAdAdapter>();
    adapter.PlacementName = "DoubleCoins";
    int granted = 0;
    adapter.OnRewardComplete.addListener([&granted] { ++granted; });
    adapter.CallRewardedAd();
    watchAd();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(placements(), std::vector<std::string>{R"({"RewardedInt":"DoubleCoins"})"})
        << "MAX's interstitial stood in";
}

}  // namespace
