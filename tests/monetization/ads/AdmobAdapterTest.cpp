/*
 * Runs the AdMob adapter through the ads manager on the simulated SDK and judges it by its fields
 * and by the records left in the analytics log. The two booleans of buildWithAdmob and startAdmob
 * are ShowAdMob and ShowCollapsable, in that order. buildWithAdmob leaves the SDK unstarted, for
 * tests that must set something before Initialize; startAdmob also runs 0.3 s, which covers the
 * 0.1 s start and a 0.1 s load. Scripted failures go into the profile, which must be made current
 * before the start.
 */
#include <gtest/gtest.h>

#include "AdmobFixture.h"
#include "monetization/ads/AdShowFailure.h"
#include "monetization/services/AdConstants.h"
#include "monetization/services/AnalyticsManager.h"
#include "platform/desktop/ToastRecords.h"
#include "platform/services/AdMobBannerView.h"
#include "platform/services/AdMobFullScreenAd.h"

namespace {

using pl::AdMob;

class AdmobAdapterTest : public pltest::AdmobFixture {
protected:
    /// AppMetrica's ad-revenue records, oldest first.
    static std::vector<pl::Json::Value> revenue() {
        std::vector<pl::Json::Value> out;
        // Placement events are logged under the same service, so the kind is needed to pick out
        // revenue.
        for (const auto& r : pl::AnalyticsLog::records())
            if (r["service"] == "appmetrica" && r["kind"] == "revenue") out.push_back(r);
        return out;
    }
};

TEST_F(AdmobAdapterTest, WithBothSwitchesOffOnlyTheAppStateIsWatchedAndNothingEverLoads) {
    AdsManager& m = buildWithAdmob(false, false);
    admob().Initialize();
    // Checked before a frame has run: the subscription is made inside Initialize itself and does
    // not wait for the SDK.
    EXPECT_FALSE(AdMob::appStateChanged().empty());
    m.ShowBanner();
    m.ShowMREC();
    EXPECT_TRUE(admob().BannerStatus) << "the wish is kept";
    EXPECT_FALSE(admob().HasInterstitial(true));
    EXPECT_FALSE(admob().HasRewarded(true));
    // Ten times the scripted 0.1 s start, so a start that was merely late would show up here.
    runFor(1);
    EXPECT_FALSE(admob().isInitialized);
    EXPECT_TRUE(logged("admob").empty()) << "the SDK is never called";
}

TEST_F(AdmobAdapterTest, StartUpTagsChildDirectedBuildsKeepsEventsOffTheMainThreadAndLoadsOnlyAnInterstitial) {
    AdsManager& m = buildWithAdmob(true, false);
    // Has to be set before Initialize, as the tag is already expected right after that call.
    m.IsForFamily = true;
    admob().Initialize();
    EXPECT_TRUE(AdMob::tagForUnderAgeOfConsent());
    EXPECT_EQ(admobRecords("setRaiseAdEventsOnMainThread").at(0)["value"], false);
    runFor(0.3f);
    EXPECT_TRUE(admob().isInitialized);
    // One request within 0.3 s: 0.1 s for the SDK to start, then 0.1 s for the load, which leaves
    // the interstitial ready below.
    EXPECT_EQ(admobRecords("loadInterstitial").size(), 1u);
    EXPECT_TRUE(admobRecords("loadRewarded").empty());
    EXPECT_TRUE(admobRecords("loadBanner").empty());
    EXPECT_TRUE(admob().HasInterstitial(false));
}

TEST_F(AdmobAdapterTest, ABannerWantedBeforeTheSdkIsUpIsRequestedWhenItCompletes) {
    AdsManager& m = buildWithAdmob(false, true);
    // With the SDK not started this can only record the wish; the view checked below comes from
    // the start's completion.
    m.ShowBanner();
    admob().Initialize();
    runFor(0.5f);
    ASSERT_TRUE(admob().bannerView);
    EXPECT_TRUE(admob().bannerView->isVisible());
}

TEST_F(AdmobAdapterTest, CollapsibleAloneServesBannersMrecsAndRewardedButNeverAnInterstitial) {
    AdsManager& m = startAdmob(false, true);
    m.ShowBanner();
    m.ShowMREC();
    // The argument true also asks for a load when none is ready, so the answer is false now and
    // true after 0.3 s. With false the call only asks.
    EXPECT_FALSE(admob().HasRewarded(true)) << "first ask starts the load";
    EXPECT_FALSE(admob().HasInterstitial(true));
    runFor(0.3f);
    EXPECT_TRUE(admob().bannerView->isVisible());
    EXPECT_TRUE(admob().mrecView->isVisible());
    EXPECT_TRUE(admob().HasRewarded(false));
    EXPECT_FALSE(admob().HasInterstitial(true));
    EXPECT_TRUE(admobRecords("loadInterstitial").empty());
}

TEST_F(AdmobAdapterTest, TestModeUsesGooglesSampleUnitsWithOneUnitForBannerAndMrec) {
    AdsManager& m = buildWithAdmob(true, true);
    m.TestAds = true;
    admob().Initialize();
    runFor(0.3f);
    // The fixture gave the manager ids of its own, such as admob-banner; test mode has to win over
    // them.
    EXPECT_EQ(admob().bannerAdUnit, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(admob().mrecAdUnit, "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(admob().interAdUnitId, "ca-app-pub-3940256099942544/1033173712");
    EXPECT_EQ(admob().rewardAdUnitId, "ca-app-pub-3940256099942544/5224354917");
    m.ShowBanner();
    m.ShowMREC();
    const auto loads = admobRecords("loadBanner");
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_EQ(loads[0]["unit"], "ca-app-pub-3940256099942544/6300978111");
    EXPECT_EQ(loads[1]["unit"], "ca-app-pub-3940256099942544/6300978111");
    // The rewarded interstitial has no sample unit, so the lookup gives null and a caller has to
    // allow for that.
    EXPECT_EQ(AdConstants::GetAdmobTestID(AdFormat::RewardedInt), nullptr);
}

TEST_F(AdmobAdapterTest, BannersAskCollapsibleAtTheBottomOthersOnlyNpaWhichFollowsTheStoredConsent) {
    // Stored before the start because the first interstitial is requested during it, and its
    // extras are checked below.
    pl::Prefs::setInt("UMP_isPersonalized", 0);
    AdsManager& m = startAdmob(true, true);
    m.ShowBanner();
    m.ShowMREC();
    admob().HasRewarded(true);
    const pl::Json::Value banner = {{"npa", "1"}, {"collapsible", "bottom"}};
    const pl::Json::Value other = {{"npa", "1"}};
    EXPECT_EQ(admobRecords("loadBanner").at(0)["extras"], banner);
    EXPECT_EQ(admobRecords("loadBanner").at(1)["extras"], other) << "the MREC";
    EXPECT_EQ(extrasOf("loadInterstitial").at(0), other);
    EXPECT_EQ(extrasOf("loadRewarded").at(0), other);

    pl::Prefs::setInt("UMP_isPersonalized", 1);
    // Extras belong to a load request, so the banner is destroyed to force a new one that reads
    // the changed consent.
    m.DestroyBanner();
    m.ShowBanner();
    EXPECT_EQ(admobRecords("loadBanner").back()["extras"], (pl::Json::Value{{"npa", "0"}, {"collapsible", "bottom"}}));
    admob().RequestInterstitial();
    EXPECT_EQ(extrasOf("loadInterstitial").back(), (pl::Json::Value{{"npa", "0"}}));
}

TEST_F(AdmobAdapterTest, TheAdaptiveBannerIsSizedForItsWidthAtTheManagersPosition) {
    AdsManager& m = startAdmob(false, true);
    // AdMob gets the manager's code unchanged, 0 staying 0, while for MAX the same code is
    // translated to 1.
    m.Banners.BannerPos = 0;
    m.ShowBanner();
    EXPECT_EQ(admob().bannerView->size().width, AdMob::fullWidth());
    EXPECT_EQ(admob().bannerView->position(), 0);
    // The place stays 0 and only the width changes. The size is read after another ShowBanner: 320
    // wide, with the height the SDK gives for that width.
    m.RepositionBanner(0, BannerWidth::Half);
    m.ShowBanner();
    EXPECT_EQ(admob().bannerView->size().width, 320);
    EXPECT_EQ(admob().bannerView->size().height, AdMob::anchoredAdaptiveBannerSize(320).height);
    m.ShowMREC();
    EXPECT_EQ(admob().mrecView->size().width, 300);
    EXPECT_EQ(admob().mrecView->size().height, 250);
    EXPECT_EQ(admob().mrecView->position(), 4);
}

TEST_F(AdmobAdapterTest, ABannerThatLoadsAfterHideComesBackOnlyInCollapsibleMode) {
    for (const bool collapsible : {false, true}) {
        SCOPED_TRACE(collapsible ? "collapsible" : "plain");
        TearDown();
        SetUp();
        AdsManager& m = startAdmob(true, collapsible);
        m.ShowBanner();
        // No frame has run since ShowBanner, so the 0.1 s load is still under way when the hide
        // arrives. In collapsible mode the finished load shows the banner and sets BannerStatus
        // again; in plain mode both stay off.
        admob().HideBanner();
        runFor(0.3f);
        EXPECT_EQ(admob().bannerView->isVisible(), collapsible);
        EXPECT_EQ(admob().BannerStatus, collapsible);
    }
}

TEST_F(AdmobAdapterTest, AnMrecThatLoadsAfterHideStaysHidden) {
    AdsManager& m = startAdmob(true, false);
    m.ShowMREC();
    m.HideMREC();
    runFor(0.3f);
    ASSERT_TRUE(admob().mrecView);
    // The ad did arrive, so the view is out of sight because of the hide and not for lack of an
    // ad.
    EXPECT_TRUE(admob().mrecView->isLoaded());
    EXPECT_FALSE(admob().mrecView->isVisible());
}

TEST_F(AdmobAdapterTest, FailedViewsAreDestroyedAndTheBannerIsHandedOverOnlyWhenTheManagerAsks) {
    // A list with one entry goes on applying: the second banner request further down fails as
    // well.
    profile_.services.ads.admob.banner.fill = {pl::AdLoadOutcome::NoFill};
    profile_.services.ads.admob.mrec.fill = {pl::AdLoadOutcome::NoFill};
    pl::DeviceProfile::setCurrent(profile_);
    AdsManager& m = startAdmob(true, false);
    m.ShowBanner();
    m.ShowMREC();
    runFor(0.3f);
    EXPECT_FALSE(admob().bannerView);
    EXPECT_FALSE(admob().BannerStatus);
    EXPECT_FALSE(admob().mrecView);
    EXPECT_FALSE(m.Banners.MrecStatus) << "the manager's wish is cleared";
    // The MREC is logged as loadBanner too, so 2 means one request for each view.
    EXPECT_EQ(admobRecords("loadBanner").size(), 2u) << "no retry of its own";

    int handedOver = 0;
    // Set after the first failure, so the count covers the second request alone.
    m.Banners.OnAdmobBannerFailed = [&handedOver] { ++handedOver; };
    m.ShowBanner();
    runFor(0.3f);
    EXPECT_EQ(handedOver, 1);
}

TEST_F(AdmobAdapterTest, AFailedInterstitialIsNotRetriedUntilAskedWithARequest) {
    profile_.services.ads.admob.interstitial.fill = {pl::AdLoadOutcome::NoFill, pl::AdLoadOutcome::Fill};
    pl::DeviceProfile::setCurrent(profile_);
    startAdmob(true, false);
    // Twenty times the load latency, with the next load scripted to fill: a retry of the adapter's
    // own would be counted here.
    runFor(2);
    EXPECT_EQ(admobRecords("loadInterstitial").size(), 1u);
    EXPECT_FALSE(admob().HasInterstitial(false));
    // Still false, but this call starts the second load, which fills within the next 0.3 s.
    EXPECT_FALSE(admob().HasInterstitial(true));
    runFor(0.3f);
    EXPECT_TRUE(admob().HasInterstitial(false));
}

TEST_F(AdmobAdapterTest, AnInterstitialReportsItsPlacementRevenueAndReloadsAfterGrantingAPendingReward) {
    AdsManager& m = startAdmob(true, false);
    // Pushes the next allowed time ahead, so the show below goes through only because it carries a
    // reward.
    m.ExtendInterstitialTime();
    int granted = 0;
    m.ShowInterstitial([&granted] { ++granted; }, "Bonus");
    watchAd();
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(placements(), std::vector<std::string>{R"({"RewardedInt":"Bonus"})"});
    EXPECT_EQ(admobRecords("loadInterstitial").size(), 2u) << "reloaded at close";
    const auto paid = revenue();
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["adUnitId"], "admob-inter");
    // The placement says RewardedInt because of the reward, while the revenue record keeps the
    // format that was really shown.
    EXPECT_EQ(paid[0]["adType"], "Interstitial");
}

TEST_F(AdmobAdapterTest, ARewardedAdGrantsOnlyWhenEarnedAndReloadsAtClose) {
    for (const bool watched : {true, false}) {
        SCOPED_TRACE(watched ? "watched" : "closed early");
        TearDown();
        SetUp();
        profile_.services.ads.admob.rewarded.watchedToEnd = watched;
        pl::DeviceProfile::setCurrent(profile_);
        AdsManager& m = startAdmob(false, true);
        // Start-up loads no rewarded ad, so this is load one and the reload at close is load two,
        // in both rounds.
        admob().HasRewarded(true);
        runFor(0.3f);
        int granted = 0;
        m.ShowRewarded([&granted] { ++granted; }, "Bonus");
        watchAd();
        EXPECT_EQ(granted, watched ? 1 : 0);
        // The placement is reported even when the ad is closed early; the reward alone depends on
        // watching to the end.
        EXPECT_EQ(placements(), std::vector<std::string>{R"({"Rewarded":"Bonus"})"});
        EXPECT_EQ(admobRecords("loadRewarded").size(), 2u);
        EXPECT_EQ(revenue().at(0)["adUnitId"], "admob-rewarded");
    }
}

TEST_F(AdmobAdapterTest, AnAdThatFailsToShowEndsItsShowingAndPendingRewardAndLoadsAgain) {
    for (const bool rewarded : {true, false}) {
        SCOPED_TRACE(rewarded ? "rewarded" : "interstitial");
        TearDown();
        SetUp();
        profile_.services.ads.admob.rewarded.showFail = {true};
        profile_.services.ads.admob.interstitial.showFail = {true};
        pl::DeviceProfile::setCurrent(profile_);
        // Lives until the end of the round, so the toast can show and headless mode is back before
        // the next TearDown.
        WithActivity activity;
        AdsManager& m = startAdmob(true, false);
        int granted = 0;
        if (rewarded) {
            // The rewarded ad needs a load of its own here, whereas the interstitial was loaded by
            // startAdmob.
            admob().HasRewarded(true);
            runFor(0.3f);
            m.ShowRewarded([&granted] { ++granted; }, "Bonus");
        } else {
            m.ShowInterstitial([&granted] { ++granted; }, "Bonus");  // an interstitial that rewards at close
        }
        EXPECT_TRUE(rewarded ? admob().rewardedShowing : admob().interstitialShowing);
        // Three frames are far less than the 1 s an ad stays up, so the showing was ended by the
        // failure and not by a close.
        runFrames(3);
        EXPECT_FALSE(pl::SimScreen::covered());
        EXPECT_FALSE(admob().rewardedShowing || admob().interstitialShowing) << "no close is waited for";
        EXPECT_FALSE(m.OnRewardComplete);
        EXPECT_EQ(admobRecords(rewarded ? "loadRewarded" : "loadInterstitial").size(), 2u);
        EXPECT_EQ(pl::ToastRecords::history().back().message, AdShowFailure::kRewardedToast);
        // Runs past the moment a close would have come, to prove that no late one grants the
        // reward.
        watchAd();
        EXPECT_EQ(granted, 0);
        EXPECT_TRUE(placements().empty());
        EXPECT_TRUE(revenue().empty());
    }
}

TEST_F(AdmobAdapterTest, BannerRevenueCarriesTheBannerUnit) {
    AdsManager& m = startAdmob(false, true);
    m.ShowBanner();
    runFor(0.3f);
    const auto paid = revenue();
    // Nothing but the banner was asked for, so the single record is its own.
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]["adUnitId"], "admob-banner");
    EXPECT_EQ(paid[0]["adType"], "Banner");
}

}  // namespace
