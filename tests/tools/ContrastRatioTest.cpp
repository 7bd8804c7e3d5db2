/*
 * Checks the contrast measure against known colour pairs, and the blending that yields the colour
 * a translucent plate shows over its background.
 */
#include "tools/ContrastRatio.h"

#include <gtest/gtest.h>

namespace {

// Red is the top byte: 0x204060 gives (32, 64, 96) / 255.
glm::vec3 hex(unsigned rgb) { return glm::vec3((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255) / 255.f; }

TEST(ContrastRatio, KnownPairsMeasureAsTheGuidelinesGiveThem) {
    struct Case {
        unsigned a, b;
        float ratio;
    };
    // The first two pairs are one pair swapped, so the order of the colours must not matter; equal
    // colours give 1, the least ratio.
    const Case cases[] = {
        {0xffffff, 0x000000, 21.f},  {0x000000, 0xffffff, 21.f},  {0x777777, 0xffffff, 4.48f},
        {0x767676, 0xffffff, 4.54f}, {0x949494, 0xffffff, 3.03f}, {0xff0000, 0xffffff, 4.0f},
        {0x0000ff, 0xffffff, 8.59f}, {0x00ff00, 0x000000, 15.3f}, {0x336699, 0x336699, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(content::contrastRatio(hex(c.a), hex(c.b)), c.ratio, 0.01f) << std::hex << c.a << " on " << c.b;
}

// Half white over black must give 0.5; blending in linear light would give about 0.74.
TEST(ContrastRatio, APlateIsBlendedOverTheBackgroundInSrgbValues) {
    const glm::vec3 below = hex(0x204060);
    EXPECT_EQ(content::over({1, 1, 1, 0}, below), below);
    EXPECT_EQ(content::over({1, 0.5f, 0, 1}, below), glm::vec3(1, 0.5f, 0));
    const glm::vec3 half = content::over({1, 1, 1, 0.5f}, glm::vec3(0));
    EXPECT_FLOAT_EQ(half.g, 0.5f);
}

}  // namespace
