// `punchline --scene adtest` driven by --press: two rewarded grants and the panel on screen with the MAX
// banner at the top and the AdMob MREC at the bottom left; offline, a rewarded press only says so.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <fstream>
#include <string>

#include <glm/glm.hpp>

#include "ScreenshotPicture.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/core/Application.h"
#include "platform/desktop/AnalyticsLog.h"
#include "support/EngineFixture.h"

namespace {

using pltest::isAdMob;
using pltest::isAppLovin;

app::Options panelRun(const std::filesystem::path& dir, const char* profile, int frames) {
    app::Options o;
    o.scene = "adtest";
    o.fixedDt = 0.02f;
    o.seed = 1;
    o.frames = frames;
    o.screenshot = dir / "panel.png";
    o.dataDir = dir / "data";
    o.profile = pl::Application::assetDirectory() / "profiles" / profile;
    return o;
}

size_t count(const std::filesystem::path& log, const std::string& text) {
    std::ifstream in(log);
    size_t n = 0;
    for (std::string line; std::getline(in, line);) n += line.find(text) != std::string::npos;
    return n;
}

TEST(AdTestPanelRun, TwoRewardedPressesGrantTwiceWithTheBannerAndMrecOnScreen) {
    const auto dir = pltest::makeTempDir("adtest-run");
    app::Options o = panelRun(dir, "admob-on.json", 1400);
    // The first press is served by MAX's interstitial (its rewarded ad is not loaded yet), the second by
    // the rewarded ad; the second waits for the first ad to close.
    o.presses = {{"MrecShow", 400}, {"Rewarded", 500}, {"Rewarded", 600}};
    ASSERT_EQ(app::run(o), 0);
    const auto log = o.dataDir / pl::AnalyticsLog::kFile;
    EXPECT_EQ(count(log, R"("name":"Placements","params":"{\"RewardedInt\":\"TestAds_Count\"}")"), 1u);
    EXPECT_EQ(count(log, R"("name":"Placements","params":"{\"Rewarded\":\"TestAds_Count\"}")"), 1u);
    EXPECT_EQ(count(log, R"("name":"rewardReceived")"), 1u);

    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(o.screenshot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    auto at = [&](int x, int y) {
        const unsigned char* p = &data[(static_cast<size_t>(y) * width + x) * 4];
        return glm::vec3(p[0], p[1], p[2]) / 255.f;
    };
    EXPECT_TRUE(isAppLovin(at(5, 10))) << "the banner across the top";
    EXPECT_TRUE(isAdMob(at(20, 940))) << "the MREC at the bottom left";
    EXPECT_FALSE(isAdMob(at(width - 20, 940)));
    stbi_image_free(data);
    std::filesystem::remove_all(dir);
}

TEST(AdTestPanelRun, OfflineWithARewardedAdLoadedAPressShowsNoAd) {
    const auto dir = pltest::makeTempDir("adtest-offline");
    app::Options o = panelRun(dir, "offline-later.json", 1620);
    o.presses = {{"Rewarded", 300}, {"Rewarded", 1600}};  // offline from 30 s on
    ASSERT_EQ(app::run(o), 0);
    const auto log = o.dataDir / pl::AnalyticsLog::kFile;
    EXPECT_EQ(count(log, R"("name":"loaded","format":"Rewarded")"), 1u) << "a rewarded ad is loaded";
    EXPECT_EQ(count(log, R"("name":"showRewardedAd")"), 0u);
    EXPECT_EQ(count(log, R"("name":"showInterstitial")"), 1u) << "only the first press's";
    std::filesystem::remove_all(dir);
}

}  // namespace
