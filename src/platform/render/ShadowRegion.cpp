/*
 * Finds the smallest allowed part of the full shadow map that holds all casters. Each add projects
 * a caster's box into full-map texels, drops it if it lies outside the light's volume, and
 * otherwise widens the running bounds. finish then pads and rounds those bounds to a map size and
 * builds the matrix that draws just that part. Add all casters before calling finish, as later
 * ones would not be in its result.
 */
#include "platform/render/ShadowRegion.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace pl {
namespace {

// The three low bits of i choose hi or lo for x, y and z, so 0 to 7 visits each corner once.
template <class Visit>
void corners(const glm::mat4& m, const glm::vec3& lo, const glm::vec3& hi, Visit visit) {
    for (int i = 0; i < 8; ++i)
        visit(m * glm::vec4(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.f));
}

// The texel index of a texel coordinate, held to the map's [0, size].
int clampTexel(float t, int size) { return static_cast<int>(std::clamp(t, 0.f, static_cast<float>(size))); }

}  // namespace

// Compares with w before any division, so corners behind a perspective eye are judged correctly
// too. A box is rejected only when all eight corners are beyond the same plane; one that misses
// the volume diagonally can still return false, which costs a draw but loses nothing.
bool outsideClip(const glm::mat4& mvp, const glm::vec3& boxMin, const glm::vec3& boxMax) {
    int below[3] = {}, above[3] = {};
    corners(mvp, boxMin, boxMax, [&](const glm::vec4& c) {
        for (int a = 0; a < 3; ++a) {
            below[a] += c[a] < -c.w;
            above[a] += c[a] > c.w;
        }
    });
    for (int a = 0; a < 3; ++a)
        if (below[a] == 8 || above[a] == 8) return true;
    return false;
}

// A rejected caster leaves the bounds untouched. Clip -1..1 maps to 0..fullSize, so with 2048
// texels clip 0 lands on texel 1024. The bounds stay unclamped here; only the returned rectangle
// is held to the map.
std::optional<TexelRect> ShadowRegionBuilder::add(const glm::mat4& model, const glm::vec3& boxMin,
                                                  const glm::vec3& boxMax) {
    const glm::mat4 mvp = full_ * model;
    if (outsideClip(mvp, boxMin, boxMax)) return std::nullopt;
    const float half = static_cast<float>(fullSize_) * 0.5f;
    glm::vec2 lo(1e30f), hi(-1e30f);
    corners(mvp, boxMin, boxMax, [&](const glm::vec4& c) {
        const glm::vec2 texel = (glm::vec2(c) / c.w + 1.f) * half;
        lo = glm::min(lo, texel);
        hi = glm::max(hi, texel);
    });
    min_ = glm::min(min_, lo);
    max_ = glm::max(max_, hi);
    // A texel more on each side than the box covers: what the rasteriser can touch, whatever its rules.
    return TexelRect{{clampTexel(std::floor(lo.x) - 1, fullSize_), clampTexel(std::floor(lo.y) - 1, fullSize_)},
                     {clampTexel(std::ceil(hi.x) + 1, fullSize_), clampTexel(std::ceil(hi.y) + 1, fullSize_)}};
}

ShadowRegion ShadowRegionBuilder::finish() const {
    const auto texel = [&](float t) { return clampTexel(t, fullSize_); };
    const glm::ivec2 lo(texel(std::floor(min_.x) - kMargin), texel(std::floor(min_.y) - kMargin));
    const glm::ivec2 hi(texel(std::ceil(max_.x) + kMargin), texel(std::ceil(max_.y) + kMargin));
    // With no caster added the bounds are still inverted, so lo clamps to fullSize and hi to 0,
    // and the empty region with size 0 is returned.
    if (hi.x <= lo.x || hi.y <= lo.y) return {};
    // Rounds up to a power of two between kMinSize and the full size: 90 becomes 128, 300 becomes
    // 512. Coarse steps keep the size the same through small caster movements.
    const auto fit = [&](int extent) {
        return std::min(std::max(static_cast<int>(std::bit_ceil(static_cast<unsigned>(extent))), kMinSize), fullSize_);
    };
    const glm::ivec2 size(fit(hi.x - lo.x), fit(hi.y - lo.y));
    // Rounding up could push the region past the far edge, so the origin moves back: texels 1900
    // to 2048 need size 256 and start at 1792.
    const glm::ivec2 origin = glm::min(lo, glm::ivec2(fullSize_) - size);
    // Full-map clip x maps to texel (x + 1) * fullSize / 2; the region's clip x spans its size texels from origin.
    glm::mat4 toRegion(1);
    // With full size 2048, size 512 and origin 1024, the scale is 4 and the offset 4 - 1 - 4 = -1.
    // Full-map clip 0, texel 1024, then lands on -1, the region's left edge, and clip 0.5, texel
    // 1536, on 1, its right edge. Depth is left as it was.
    for (int a = 0; a < 2; ++a) {
        const float scale = static_cast<float>(fullSize_) / static_cast<float>(size[a]);
        toRegion[a][a] = scale;
        toRegion[3][a] = scale - 1.f - 2.f * static_cast<float>(origin[a]) / static_cast<float>(size[a]);
    }
    return {toRegion * full_, size, origin};
}

}  // namespace pl
