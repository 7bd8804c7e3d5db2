// The no-internet popup over the launch scene (`--profile offline-at-launch.json --press AcceptBtn@10
// --screenshot f.png --frames 130`) and the star panel (`--scene rating`), as drawn offscreen at 540x960.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <glm/glm.hpp>

#include "app/CommandLine.h"
#include "app/Runner.h"
#include "platform/core/Application.h"
#include "support/EngineFixture.h"

namespace {

struct Probe {
    int x, y;  ///< top-left pixels
    glm::vec3 colour;
    const char* what;
};

void expectPixels(app::Options o, const std::vector<Probe>& probes) {
    const auto dir = pltest::makeTempDir("monetization-shot");
    o.screenshot = dir / "f.png";
    o.fixedDt = 0.02f;
    o.dataDir = dir / "data";
    ASSERT_EQ(app::run(o), 0);
    int width = 0, height = 0, channels = 0;
    unsigned char* data = stbi_load(o.screenshot.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(data, nullptr);
    for (const Probe& p : probes) {
        const unsigned char* px =
            &data[(static_cast<size_t>(p.y) * static_cast<size_t>(width) + static_cast<size_t>(p.x)) * 4];
        const glm::vec3 got = glm::vec3(px[0], px[1], px[2]) / 255.f;
        EXPECT_LT(glm::length(got - p.colour), 0.08f) << p.what << " at " << p.x << "," << p.y;
    }
    stbi_image_free(data);
}

TEST(MonetizationScreenshot, ThePopupCoversTheAppWithItsMessageAndRetryButton) {
    app::Options o;
    o.profile = pl::Application::assetDirectory() / "profiles" / "offline-at-launch.json";
    o.presses = {{"AcceptBtn", 10}};  // the accepted policy starts the watch
    o.frames = 130;                   // past the watch's first check, two seconds later
    expectPixels(o, {{270, 655, {0.2f, 0.62f, 0.35f}, "the retry button"},
                     {270, 395, {0.95f, 0.45f, 0.3f}, "the Wi-Fi mark's dot"},
                     {80, 300, {0.12f, 0.14f, 0.2f}, "the popup's window"}});
}

TEST(MonetizationScreenshot, TheStarPanelShowsFiveEmptyStarsAndNoSubmitYet) {
    app::Options o;
    o.scene = "rating";
    o.frames = 5;
    std::vector<Probe> probes;
    for (int x : {110, 190, 270, 350, 430}) probes.push_back({x, 485, {0.78f, 0.77f, 0.74f}, "an empty star"});
    probes.push_back({270, 620, {0.97f, 0.96f, 0.93f}, "the panel where Submit will appear"});
    expectPixels(o, probes);
}

}  // namespace
