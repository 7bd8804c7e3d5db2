// `punchline --scene adpreview --screenshot f.png --frames 60 [--banner-position 0]`: the banner sits at
// the bottom (or the top), the MREC in the middle, the interstitial's creative in the space left.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "ScreenshotPicture.h"
#include "app/CommandLine.h"
#include "app/Runner.h"
#include "support/EngineFixture.h"

namespace {

using pltest::isAdMob;
using pltest::isAppLovin;

TEST(AdPreviewScreenshot, BannerMrecAndCreativeSitWhereAsked) {
    struct Case {
        int bannerPosition;
        int bannerY, creativeY;  ///< top-left pixel rows
    };
    for (const Case c : {Case{1, 950, 150}, Case{0, 10, 800}}) {
        SCOPED_TRACE(c.bannerPosition);
        const auto dir = pltest::makeTempDir("adpreview-shot");
        app::Options o;
        o.scene = "adpreview";
        o.bannerPosition = c.bannerPosition;
        o.screenshot = dir / "f.png";
        o.frames = 60;
        o.dataDir = dir / "data";
        ASSERT_EQ(app::run(o), 0);

        const auto pic = pltest::loadPicture(o.screenshot);
        ASSERT_TRUE(pic);
        auto at = [&](int x, int y) { return pic->at(x, y); };
        EXPECT_TRUE(isAppLovin(at(5, c.bannerY))) << "the banner spans the width";
        EXPECT_FALSE(isAppLovin(at(5, 960 - c.bannerY))) << "and only at its own edge";
        EXPECT_TRUE(isAdMob(at(270, 480))) << "the MREC in the middle";
        EXPECT_TRUE(isAppLovin(at(205, c.creativeY))) << "the interstitial's creative, beside its text";
    }
}

}  // namespace
