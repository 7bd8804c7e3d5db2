// Each HUD button must stand out from the scene drawn behind it.
#include "tools/ButtonContrast.h"

#include <gtest/gtest.h>

#include <vector>

#include "content/scene/HudButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiFixture.h"

namespace {

// Translucent, so what shows is a blend: over kDiscoPurple the red channel becomes 0.85 * 0.15 +
// 0.15 * 0.2 = 0.1575, close to the 0.2 behind it, while over kSky it is 0.225 against 0.65.
constexpr glm::vec4 kDarkPlate{0.15f, 0.17f, 0.24f, 0.85f};
constexpr glm::vec3 kDiscoPurple{0.2f, 0.12f, 0.25f};
constexpr glm::vec3 kSky{0.65f, 0.8f, 0.95f};

/// The scene behind the UI at half the screen's size, one colour left of `split` (frame pixels), another right.
struct Frame {
    // The default split lies far beyond the last column, so a frame given no split is filled with
    // `left` alone.
    Frame(glm::vec3 left, glm::vec3 right, int split = 1 << 30) : rgba(static_cast<size_t>(kWidth) * kHeight * 4) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const glm::vec3 c = x < split ? left : right;
                // Adding 0.5 before the cast rounds to the nearest byte: 0.25 becomes 63.75, then
                // 64 rather than 63.
                for (int i = 0; i < 3; ++i)
                    rgba[(static_cast<size_t>(y) * kWidth + x) * 4 + i] = static_cast<uint8_t>(c[i] * 255.f + 0.5f);
                rgba[(static_cast<size_t>(y) * kWidth + x) * 4 + 3] = 255;
            }
    }
    // The 0.5 is the scale from screen to frame pixels: the fixture's 1080x1920 screen maps onto
    // 540x960.
    content::SceneFrame scene() const { return {rgba, kWidth, kHeight, 0.5f}; }
    static constexpr int kWidth = 540, kHeight = 960;
    std::vector<uint8_t> rgba;
};

class ButtonContrastTest : public pltest::UiFixture {
protected:
    /// A 200×200 button whose left edge is at screen x 100 (frame x 50).
    pl::Button& plate(const glm::vec4& color) {
        // The centre is 340 left of the screen's middle, at x 200, so the 200 wide button spans
        // 100..300 on the screen and 50..150 in the frame.
        pl::Button& b = pl::Ui::createButton("Plate", root(), {200, 200}, ">", color);
        b.getComponent<pl::RectTransform>()->setAnchoredPosition({-340, 0});
        runFrames(1);
        return b;
    }
    // Returns the buttons' label texts, not their object names: the button made as "Plate" is
    // reported as ">".
    std::vector<std::string> lowContrast(const Frame& frame) {
        std::vector<std::string> labels;
        for (const auto& b : content::findLowContrastButtons(frame.scene())) labels.push_back(b.button);
        return labels;
    }
};

TEST_F(ButtonContrastTest, ADarkPlateVanishesOnADarkSetUntilItHasALightRim) {
    pl::Button& button = plate(kDarkPlate);
    const auto found = content::findLowContrastButtons(Frame(kDiscoPurple, kDiscoPurple).scene());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].button, ">");
    EXPECT_LT(found[0].ratio, 1.5f);
    EXPECT_TRUE(lowContrast(Frame(kSky, kSky)).empty()) << "the plate reads on a bright set";

    // The plate and the set keep their colours here; the white rim alone has to lift the button
    // over the limit.
    pl::Ui::addOutline(*button.getComponent<pl::Image>(), 6, glm::vec4(1));
    EXPECT_TRUE(lowContrast(Frame(kDiscoPurple, kDiscoPurple)).empty());
    button.gameObject().setActive(false);
    EXPECT_TRUE(lowContrast(Frame(kDiscoPurple, kDiscoPurple)).empty()) << "a hidden button is not checked";
}

// With the split at 75, columns 50..74 are dark, 25 of the button's 100, which is more than a
// tenth, so the dark part decides although the mean is still bright. With the split at 55 only 5
// of 100 are dark, less than a tenth, and the white behind the rest decides.
TEST_F(ButtonContrastTest, TheDarkestTenthBehindTheRectDecidesNotTheMean) {
    pl::Button& button = plate(kDarkPlate);
    // The button covers frame columns 50..150: a dark quarter of it fails, a dark speck does not.
    EXPECT_EQ(lowContrast(Frame(kDiscoPurple, glm::vec3(1), 75)), std::vector<std::string>{">"});
    EXPECT_TRUE(lowContrast(Frame(kDiscoPurple, glm::vec3(1), 55)).empty());
    // Off the screen there is nothing to read against.
    button.getComponent<pl::RectTransform>()->setAnchoredPosition({-1000, 0});
    // The centre is now at screen x 540 - 1000 = -460 and the right edge at -360, so no part of
    // the button overlaps the frame, and even the dark set that failed it before reports nothing.
    runFrames(1);
    EXPECT_TRUE(lowContrast(Frame(kDiscoPurple, kDiscoPurple)).empty());
}

// Measures each button's look directly against a frame of one pixel, so the button's place on the
// screen plays no part. Steps of 15 give 18 levels per channel, 5832 backgrounds for each button,
// with black and white among them.
TEST_F(ButtonContrastTest, TheHudButtonsReadOnAnyBackground) {
    const pl::Button& labelled = content::createHudButton("Restart", root(), {240, 140}, "Restart");
    const pl::Button& icon = content::createHudIconButton("Gear", root(), 140, pl::SpriteFactory::circle(100));
    std::vector<uint8_t> pixel(4, 255);
    const content::SceneFrame frame{pixel, 1, 1, 1};
    for (const pl::Button* button : {&labelled, &icon})
        for (int r = 0; r <= 255; r += 15)
            for (int g = 0; g <= 255; g += 15)
                for (int b = 0; b <= 255; b += 15) {
                    // Four bytes make the one opaque RGBA pixel that the 1x1 frame is made of.
                    pixel = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
                    const float ratio = content::buttonContrast(content::lookOf(*button), frame, {{0, 0}, {1, 1}});
                    ASSERT_GE(ratio, content::kLeastButtonContrast)
                        << button->gameObject().name() << " on " << r << "," << g << "," << b;
                }
}

}  // namespace
