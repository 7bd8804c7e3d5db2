/*
 * Runs the ads inside the launch and game flow: the launch scene starts them, the level reset asks
 * for the banner and won levels ask for interstitials. The tests let time pass for loads to
 * finish, then read the outcome from the ads objects, the banner state and the log of service
 * calls. The last test breaks one value in a copy of the scene file and checks that the error
 * names it.
 */
#include <fstream>
#include <sstream>

#include "content/scene/LaunchScene.h"
#include "monetization/ads/AdNetworkAppLovin.h"
#include "monetization/ads/AdsManager.h"
#include "monetization/services/AnalyticsManager.h"
#include "platform/desktop/AnalyticsLog.h"
#include "platform/desktop/MaxBanners.h"
#include "platform/services/AppLovinMax.h"
#include "platform/store/Prefs.h"
#include "support/GameFixture.h"

namespace {

class AdsInGameTest : public pltest::GameFixture {
protected:
    // Counts over all the records, so the tests compare running totals. A record without a name
    // falls back to an empty string and is not counted.
    static size_t interstitialShows() {
        size_t n = 0;
        for (const auto& r : pl::AnalyticsLog::records())
            n += r["service"] == "max" && r.value("name", "") == "showInterstitial";
        return n;
    }
    void win() {
        killAll();
        runFor(winSeconds() + 0.1f);
    }
    /// A launch with the policy accepted: the launch scene starts the ads, fills its bar and loads the game.
    void launchIntoGame() {
        useLevels();
        ASSERT_EQ(content::registerLaunchContent(pl::Application::assetDirectory()), "");
        pl::Prefs::setInt("PrivacyPolicy", 1);
        pl::SceneManager::loadScene(content::kLaunchSceneIndex);
        runFor(7.1f);
        ASSERT_TRUE(GameManager::instance);
    }
};

TEST_F(AdsInGameTest, TheLaunchStartsTheAdsAndTheGameShowsTheMaxBannerFromItsFirstLoad) {
    launchIntoGame();
    ASSERT_TRUE(AdsManager::Instance);
    EXPECT_TRUE(AdsManager::Instance->Initialized);
    EXPECT_TRUE(AdsManager::Instance->Banners.BannerStatus) << "asked for at the level reset";
    runFor(4);
    ASSERT_TRUE(AdsManager::Instance->Applovin->bannerLoaded);
    EXPECT_TRUE(pl::MaxBanners::state("max-banner-0001")->shown);
    gm().NextLevel();
    EXPECT_TRUE(pl::MaxBanners::state("max-banner-0001")->shown);
}

TEST_F(AdsInGameTest, TheFirstWinPastTheSkippedLevelsAsksForTheCompleteInterstitial) {
    GameData::LevelNo(5);
    launchIntoGame();
    runFor(4);  // MAX up, an interstitial loaded
    win();
    EXPECT_EQ(interstitialShows(), 0u) << "LevelNo 5 is still skipped";
    win();
    EXPECT_EQ(interstitialShows(), 1u);
    EXPECT_EQ(AnalyticsManager::PlacementName, "Complete");

    gm().ResestAllGame();
    // The reset asks as well, as the new placement name shows, but the total stays at 1 because
    // the last interstitial was too recent.
    EXPECT_EQ(AnalyticsManager::PlacementName, "ResetBtn");
    EXPECT_EQ(interstitialShows(), 1u) << "inside the gap";
}

TEST_F(AdsInGameTest, AMistypedAdsValueNamesTheFileAndItsPath) {
    const auto assets = pl::Application::assetDirectory();
    const auto dir = dataDir() / "assets";
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::copy(assets / "levels", dir / "levels");
    std::filesystem::copy_file(assets / "scenes" / "feedback.json", dir / "scenes" / "feedback.json");
    std::stringstream scene;
    scene << std::ifstream(assets / "scenes" / "game.json").rdbuf();
    std::string text = scene.str();
    // 20 is the length of the text replaced, quotes included, so just this value changes in the
    // copy. If the text were not found, replace() would throw.
    text.replace(text.find(R"("BannerSize": "Full")"), 20, R"("BannerSize": "Wide")");
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(dir / "scenes" / "game.json") << text;
    const std::string error = content::registerGameContent(dir);
    EXPECT_NE(error.find("game.json: $.Ads.AdsManager.BannerSize: expected"), std::string::npos) << error;
}

}  // namespace
