#pragma once
// The part of the light's full shadow map that casters can darken. The full map covers the shadow area on a
// fixed texel grid; the region keeps that grid and only the whole texels around the casters, so a smaller
// map holds exactly the texels that matter and the picture stays the same.
#include <optional>

#include <glm/glm.hpp>

namespace pl {

/// Texels [lo, hi) of a map.
struct TexelRect {
    glm::ivec2 lo{0}, hi{0};
    bool operator==(const TexelRect&) const = default;
    bool overlaps(const TexelRect& o) const {
        return glm::all(glm::lessThan(lo, o.hi)) && glm::all(glm::lessThan(o.lo, hi));
    }
    TexelRect unite(const TexelRect& o) const { return {glm::min(lo, o.lo), glm::max(hi, o.hi)}; }
};

/// Whether the box (mesh space) lies wholly outside one clip plane of mvp: nothing of it can be drawn.
bool outsideClip(const glm::mat4& mvp, const glm::vec3& boxMin, const glm::vec3& boxMax);

struct ShadowRegion {
    glm::mat4 lightViewProj{1};  ///< world to the region's clip space
    glm::ivec2 size{0};          ///< texels wide and high, powers of two; 0 when no caster reaches the area
    glm::ivec2 origin{0};        ///< the full map's texel at the region's texel 0
};

class ShadowRegionBuilder {
public:
    /// full: world to the full map's clip space (Renderer::shadowMatrix), fullSize texels a side.
    ShadowRegionBuilder(const glm::mat4& full, int fullSize) : full_(full), fullSize_(fullSize) {}
    /// Adds a caster; returns the full map's texels it can darken, none when it cannot cast into the area
    /// (skip drawing it).
    std::optional<TexelRect> add(const glm::mat4& model, const glm::vec3& boxMin, const glm::vec3& boxMax);
    ShadowRegion finish() const;

    static constexpr int kMinSize = 128;
    static constexpr int kMargin = 2;  ///< cleared texels kept around casters for the filter's taps

private:
    glm::mat4 full_;
    int fullSize_;
    glm::vec2 min_{1e30f}, max_{-1e30f};  // footprint in the full map's texels
};

}  // namespace pl
