// The shadow map drawn is the part of the full map around the casters, on the full map's texel grid.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/ShadowRegion.h"

namespace {

// Compares a cropped shadow map with the full one by projecting the same world points through
// both. The builder takes casters one by one, each as a model matrix with local bounds, and tells
// whether and where it falls on the full map. finish then gives the size and matrix of the part to
// draw. It is all arithmetic on one fixed light, so no GL context is needed.
constexpr int kFull = 2048;
// The light stands at height 40 and looks straight down, so z is its up vector; y would be
// parallel to the view. The area is 30 units wide, about 68 texels to the unit.
const glm::mat4 kFullMap = glm::ortho(-15.f, 15.f, -15.f, 15.f, 0.f, 80.f) *
                           glm::lookAt(glm::vec3(0, 40, 0), glm::vec3(0), glm::vec3(0, 0, 1));
const glm::vec3 kUnitMin(-0.5f), kUnitMax(0.5f);

glm::mat4 at(const glm::vec3& p) { return glm::translate(glm::mat4(1), p); }

// A world point's texel in a map of `size` texels drawn with m.
glm::vec2 texel(const glm::mat4& m, glm::ivec2 size, const glm::vec3& world) {
    // Clip coordinates run from -1 to 1, so adding 1 and multiplying by half the size gives 0 to
    // size. The centre of the full map lands on (0 + 1) * 1024 = 1024.
    const glm::vec4 c = m * glm::vec4(world, 1);
    return (glm::vec2(c) / c.w + 1.f) * (glm::vec2(size) * 0.5f);
}

TEST(ShadowRegion, KeepsTheFullMapsTexelsAroundTheCasters) {
    pl::ShadowRegionBuilder builder(kFullMap, kFull);
    EXPECT_TRUE(builder.add(at({2, 1, 3}), kUnitMin, kUnitMax));
    EXPECT_TRUE(builder.add(at({-1, 0, 1}), kUnitMin, kUnitMax));
    const pl::ShadowRegion region = builder.finish();
    EXPECT_EQ(region.size, glm::ivec2(512, 256));  // casters span about 4.5 by 3.5 world units: 300 by 240 texels
    for (const glm::vec3 p : {glm::vec3(2, 0, 3), glm::vec3(-1.4f, 0, 0.6f), glm::vec3(0.3f, 2, 2.2f)}) {
        const glm::vec2 full = texel(kFullMap, glm::ivec2(kFull), p),
                        part = texel(region.lightViewProj, region.size, p);
        // The same point sits at the same place within its texel, a whole number of texels along.
        EXPECT_NEAR(glm::fract(full.x), glm::fract(part.x), 1e-3f);
        EXPECT_NEAR(glm::fract(full.y), glm::fract(part.y), 1e-3f);
        EXPECT_NEAR(full.x - part.x, std::round(full.x - part.x), 1e-3f);
        EXPECT_GT(part.x, pl::ShadowRegionBuilder::kMargin);
        EXPECT_LT(part.y, static_cast<float>(region.size.y - pl::ShadowRegionBuilder::kMargin));
    }
    // Cropping may change x and y only; the depth of a point must stay that of the full map.
    const glm::vec4 depthFull = kFullMap * glm::vec4(2, 0, 3, 1),
                    depthPart = region.lightViewProj * glm::vec4(2, 0, 3, 1);
    EXPECT_FLOAT_EQ(depthFull.z, depthPart.z);
}

TEST(ShadowRegion, ACastersFootprintHoldsEveryTexelItCanDarkenAndNoMore) {
    pl::ShadowRegionBuilder builder(kFullMap, kFull);
    const glm::mat4 model = glm::scale(at({3, 1, -2}), glm::vec3(2, 1, 0.5f));
    const std::optional<pl::TexelRect> footprint = builder.add(model, kUnitMin, kUnitMax);
    ASSERT_TRUE(footprint);
    // Starts inside out, so that the first corner replaces both bounds.
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (int i = 0; i < 8; ++i) {
        // The three low bits of i pick the side on x, y and z: i = 5 gives (0.5, -0.5, 0.5).
        const glm::vec3 corner(i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f);
        const glm::vec2 t = texel(kFullMap, glm::ivec2(kFull), glm::vec3(model * glm::vec4(corner, 1)));
        lo = glm::min(lo, t);
        hi = glm::max(hi, t);
    }
    EXPECT_TRUE(glm::all(glm::lessThan(glm::vec2(footprint->lo), lo)));
    EXPECT_TRUE(glm::all(glm::greaterThan(glm::vec2(footprint->hi), hi)));
    // The 4 allows, on each side, one texel of slack and up to one more for rounding outward to
    // whole texels.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::vec2(footprint->hi - footprint->lo), hi - lo + 4.f)))
        << "no more than a texel of slack on each side";
}

TEST(ShadowRegion, CastersOutsideTheLightsViewAreSkippedAndNoneGivesNoMap) {
    pl::ShadowRegionBuilder builder(kFullMap, kFull);
    EXPECT_FALSE(builder.add(at({40, 0, 0}), kUnitMin, kUnitMax));  // beyond the shadow area
    EXPECT_FALSE(builder.add(at({0, 50, 0}), kUnitMin, kUnitMax));  // behind the light
    EXPECT_EQ(builder.finish().size, glm::ivec2(0));
}

TEST(ShadowRegion, ACasterOverTheAreasEdgeKeepsTheRegionInsideTheFullMap) {
    pl::ShadowRegionBuilder builder(kFullMap, kFull);
    // A box 4 wide at 14.9 spans 12.9 to 16.9 and crosses the edge at 15. It is accepted because
    // part of it lies inside.
    EXPECT_TRUE(builder.add(glm::scale(at({14.9f, 0, 0}), glm::vec3(4)), kUnitMin, kUnitMax));
    const pl::ShadowRegion region = builder.finish();
    ASSERT_GT(region.size.x, 0);
    const glm::vec2 full = texel(kFullMap, glm::ivec2(kFull), {14.9f, 0, 0}),
                    part = texel(region.lightViewProj, region.size, {14.9f, 0, 0});
    const float along = full.x - part.x;  // whole texels from the full map's side
    // The region must lie against a side of the full map, at offset 0 or at 2048 minus its own
    // width. This light's right is -x, so x = 14.9 falls near texel 7, at the low side.
    const bool flush = std::abs(along) < 1e-2f || std::abs(along - static_cast<float>(kFull - region.size.x)) < 1e-2f;
    EXPECT_TRUE(flush) << "the region lies " << along << " texels along";
    EXPECT_GE(part.x, 0.f);
    EXPECT_LE(part.x, static_cast<float>(region.size.x));
}

}  // namespace
