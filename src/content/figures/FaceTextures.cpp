/*
 * Computes an eye picture texel by texel, from the angle between each texel's direction on a
 * sphere and the front. The first call paints it and later calls share the result, until the reset
 * hook drops it and the next call paints anew.
 */
#include "content/figures/FaceTextures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "platform/core/Reset.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

std::shared_ptr<const pl::Texture> gEye;
// Registered during static initialisation. A reset releases only this reference; whoever still
// holds the texture keeps it alive.
const bool kReset = pl::Reset::add([] { gEye.reset(); });

}  // namespace

std::shared_ptr<const pl::Texture> eyeTexture() {
    (void)kReset;
    if (gEye) return gEye;
    // Texels are laid out as the sphere's: u turns about Y (u = 0.25 faces +Z), v runs pole to pole.
    constexpr int kW = 64, kH = 32;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // The half-texel offset samples texel centres, which keeps directions off the exact
            // poles. Row 0 has theta near pi, so the picture starts at the bottom pole.
            const float phi = glm::two_pi<float>() * (static_cast<float>(x) + 0.5f) / kW;
            const float theta = glm::pi<float>() * (1 - (static_cast<float>(y) + 0.5f) / kH);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents
            // that.
            const float fromFront = glm::degrees(std::acos(std::clamp(n.z, -1.f, 1.f)));
            const float fromGlint =
                glm::degrees(std::acos(std::clamp(glm::dot(n, glm::normalize(glm::vec3(0.3f, 0.35f, 1))), -1.f, 1.f)));
            // Later tests paint over earlier ones, so the pupil must follow the iris that encloses
            // it.
            glm::vec3 c(0.97f);                             // white
            if (fromFront < 30) c = {0.30f, 0.20f, 0.12f};  // iris
            if (fromFront < 16) c = {0.03f, 0.03f, 0.04f};  // pupil
            if (fromGlint < 6) c = glm::vec3(1);            // catch light
            uint8_t* p = &px[static_cast<size_t>((y * kW + x) * 4)];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(c[i] * 255);
            p[3] = 255;
        }
    gEye = pl::Texture::fromRGBA("Eye", kW, kH, std::move(px));
    return gEye;
}

}  // namespace content
