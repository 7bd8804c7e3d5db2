/*
 * Drives the settings panel, the pop-in and the spotlight through simulated taps and elapsed time,
 * on widgets built in the UI fixture's root. The feedback configuration is read from the asset
 * folder before each test, and the waits are computed from its durations, so retuning the data
 * does not break the tests. Each test repeats its show-and-hide cycle, because state left over
 * from the first cycle would only show in a later one.
 */
#include <gtest/gtest.h>

#include "content/data/FeedbackConfig.h"
#include "content/scene/FeedbackSettingsPanel.h"
#include "game/feedback/CutOutImage.h"
#include "game/feedback/SettingsPanel.h"
#include "game/flow/GameData.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiFixture.h"

namespace {

class FeedbackSettingsScreenTest : public pltest::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The loader returns an error text, empty on success; the fatal assertion stops a test
        // from running on a half-read configuration.
        ASSERT_EQ(content::loadFeedbackConfig(pl::Application::assetDirectory() / "scenes/feedback.json", config_), "");
    }
    static glm::vec2 centreOf(const pl::Component& c) {
        return c.getComponent<pl::RectTransform>()->screenRect().center();
    }
    // Walks the path one name at a time: "Aim/Hole/Dark" looks up "Aim", then "Hole" under it,
    // then "Dark". At the last name there is no slash, so the whole remainder is the name and the
    // rest becomes empty, which ends the loop.
    pl::GameObject& child(pl::GameObject& root, const char* path) {
        pl::Transform* t = &root.transform();
        for (std::string_view rest = path; t && !rest.empty();) {
            const size_t slash = rest.find('/');
            t = t->find(rest.substr(0, slash));
            rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
        }
        EXPECT_TRUE(t) << path;
        return t->gameObject();
    }
    content::FeedbackConfig config_;
};

TEST_F(FeedbackSettingsScreenTest, TheGearOpensThePanelWhoseTogglesSwitchTheSettingsAndTheCrossClosesIt) {
    const content::SettingsScreen screen = content::buildSettingsPanel(root(), config_);
    pl::GameObject& panel = screen.panel->gameObject();
    EXPECT_FALSE(panel.activeSelf());
    EXPECT_EQ(screen.panel->PrivacyPolicy, config_.panel.PrivacyPolicy);

    // Two rounds show that the panel can be opened again after closing. Each round switches both
    // settings off and on again, so the next one starts with the On sprite and the final values
    // are 1.
    for (int round = 0; round < 2; ++round) {
        tap(centreOf(*screen.gearButton));
        ASSERT_TRUE(panel.activeSelf());
        // The extra 0.1 s carries the clock past the end of the entry animation, so scale and
        // alpha can be compared exactly with 1.
        runFor(config_.panel.enterTime + 0.1f);
        pl::GameObject& body = child(panel, "Body");
        EXPECT_EQ(body.transform().localScale(), glm::vec3(1)) << "round " << round;
        EXPECT_EQ(panel.getComponent<pl::CanvasGroup>()->alpha(), 1.f);
        EXPECT_EQ(screen.panel->Music.btn->sprite(), screen.panel->Music.OnState);

        tap(centreOf(*screen.panel->Music.btn));
        tap(centreOf(*screen.panel->_Vibration.btn));
        EXPECT_EQ(GameData::SoundVolume(), 0);
        EXPECT_EQ(GameData::Vibration(), 0);
        EXPECT_EQ(screen.panel->Music.btn->sprite(), screen.panel->Music.OffState);
        EXPECT_EQ(screen.panel->_Vibration.btn->sprite(), screen.panel->_Vibration.OffState);
        tap(centreOf(*screen.panel->Music.btn));
        tap(centreOf(*screen.panel->_Vibration.btn));

        tap(centreOf(*child(panel, "Body/Close").getComponent<pl::Button>()));
        EXPECT_TRUE(panel.activeSelf()) << "shrinks first";
        runFor(config_.panel.closeTime + 0.1f);
        EXPECT_FALSE(panel.activeSelf());
    }
    EXPECT_EQ(GameData::SoundVolume(), 1);
    EXPECT_EQ(GameData::Vibration(), 1);
}

TEST_F(FeedbackSettingsScreenTest, APanelGivenThePopGrowsFromNothingEachTimeItIsShown) {
    pl::GameObject& panel = pl::Ui::createElement("WinPanel", root(), {800, 400});
    content::addPopIn(panel, config_);
    for (int show = 0; show < 2; ++show) {
        EXPECT_EQ(panel.transform().localScale(), glm::vec3(0)) << "show " << show;
        runFor(config_.panel.enterTime + 0.1f);
        EXPECT_EQ(panel.transform().localScale(), glm::vec3(1)) << "show " << show;
        // Hiding and showing again must put the scale back to zero at once, since the next pass
        // checks it before any frame has run.
        panel.setActive(false);
        panel.setActive(true);
    }
}

TEST_F(FeedbackSettingsScreenTest, TheSpotlightCutsItsHoleOutOfTheDarkAndItsArrowBobsFromOnePlace) {
    pl::GameObject& spot = content::buildSpotlight(root(), 300, config_);
    EXPECT_FALSE(spot.activeSelf());
    auto* arrow = child(spot, "Aim/Arrow").getComponent<pl::RectTransform>();
    // Read while the spotlight is still inactive, so this is the height before any bobbing.
    const float rest = arrow->anchoredPosition().y;
    spot.setActive(true);
    runFrames(1);
    auto* cut = child(spot, "Aim/Hole/Dark").getComponent<CutOutImage>();
    ASSERT_TRUE(cut);
    // With reference 1 and NotEqual, the dark is drawn only where the stencil buffer does not hold
    // 1; pixels marked 1 stay clear and form the hole.
    EXPECT_EQ(cut->materialForRendering().stencilComparison(), pl::Comparison::NotEqual);
    EXPECT_EQ(cut->materialForRendering().stencilReference(), 1);

    for (int show = 0; show < 3; ++show) {
        runFor(config_.panel.arrowTime * 0.6f);
        EXPECT_GT(arrow->anchoredPosition().y, rest + 0.5f) << "show " << show;
        spot.setActive(false);
        // Hiding in mid-bob must restore the exact resting height. Otherwise each show would start
        // from where the last one stopped and the arrow would wander over the three passes.
        EXPECT_EQ(arrow->anchoredPosition().y, rest) << "show " << show;
        spot.setActive(true);
    }
}

}  // namespace
