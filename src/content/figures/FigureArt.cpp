/*
 * Generates a texture and two meshes in code, so no asset files are needed for them. Each getter
 * builds its item on the first call, keeps it in a file-level pointer and returns that same shared
 * object afterwards. One reset hook clears all three pointers, and the next call to a getter
 * builds its item again.
 */
#include "content/figures/FigureArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/PartMeshes.h"
#include "platform/core/Reset.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

namespace content {
namespace {

std::shared_ptr<const pl::Texture> gEye;
std::shared_ptr<const pl::Mesh> gCross;
std::shared_ptr<const pl::Mesh> gFlare;
// A newly cached item needs its own line here, or it would outlive a reset.
const bool kFigureArtReset = pl::Reset::add([] {
    gEye.reset();
    gCross.reset();
    gFlare.reset();
});

}  // namespace

std::shared_ptr<const pl::Texture> eyeTexture() {
    (void)kFigureArtReset;
    if (gEye) return gEye;
    // Texels are laid out as the sphere's: u turns about Y (u = 0.25 faces +Z), v runs pole to pole.
    constexpr int kW = 64, kH = 32;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float phi = glm::two_pi<float>() * (static_cast<float>(x) + 0.5f) / kW;
            const float theta = glm::pi<float>() * (1 - (static_cast<float>(y) + 0.5f) / kH);
            // Unit direction of the texel. For x 16, y 16, phi is about 92.8 and theta about 87.2
            // degrees, some 4 degrees from +Z, so the texel falls in the pupil.
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            const float fromFront = glm::degrees(std::acos(std::clamp(n.z, -1.f, 1.f)));
            // The glint's centre lies about 24.7 degrees off the front. With its radius of 6 it
            // begins near 18.7, clear of the pupil's edge at 16.
            const float fromGlint =
                glm::degrees(std::acos(std::clamp(glm::dot(n, glm::normalize(glm::vec3(0.3f, 0.35f, 1))), -1.f, 1.f)));
            glm::vec3 c(0.97f);                             // white
            if (fromFront < 30) c = {0.30f, 0.20f, 0.12f};  // iris
            if (fromFront < 16) c = {0.03f, 0.03f, 0.04f};  // pupil
            if (fromGlint < 6) c = glm::vec3(1);            // catch light
            uint8_t* p = &px[static_cast<size_t>((y * kW + x) * 4)];
            // Colours stay within 0 to 1, so the product fits a byte; the fraction is cut off, and
            // 0.97 becomes 247.
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(c[i] * 255);
            p[3] = 255;
        }
    gEye = pl::Texture::fromRGBA("Eye", kW, kH, std::move(px));
    return gEye;
}

std::shared_ptr<const pl::Mesh> crossMesh() {
    (void)kFigureArtReset;
    if (gCross) return gCross;
    // Both arms are copies of this one bar, centred on the origin so that they cross at their
    // middles.
    const auto bar = pl::partMesh(pl::PartShape::Box, {1, 0.24f, 0.3f}, glm::vec3(0));
    std::vector<pl::Vertex> vertices;
    std::vector<uint32_t> indices;
    for (float degrees : {45.f, -45.f}) {
        const glm::quat turn = glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
        // Taken before this bar's vertices are added: it is 0 for the first bar and the first
        // bar's vertex count for the second. Without it both sets of indices would draw the first
        // bar.
        const auto base = static_cast<uint32_t>(vertices.size());
        for (pl::Vertex v : bar->vertices()) {
            v.position = turn * v.position;
            // A pure rotation keeps the normal's length, so it needs no normalising.
            v.normal = turn * v.normal;
            vertices.push_back(v);
        }
        for (uint32_t i : bar->indices()) indices.push_back(base + i);
    }
    gCross = std::make_shared<const pl::Mesh>("Cross", std::move(vertices), std::move(indices));
    return gCross;
}

std::shared_ptr<const pl::Mesh> flareMesh() {
    (void)kFigureArtReset;
    if (gFlare) return gFlare;
    constexpr int kSides = 20;
    constexpr float kTop = 0.25f, kBottom = 0.5f;  // radii
    // The side widens by 0.25 over a height of 1, so its normal leans upward along (1, 0.25),
    // about (0.97, 0.24) once normalised.
    const glm::vec2 slope = glm::normalize(glm::vec2(1, kBottom - kTop));  // outward, up
    std::vector<pl::Vertex> vertices;
    std::vector<uint32_t> indices;
    // Runs to kSides inclusive: 21 pairs of top and bottom vertices for 20 sides. The last pair
    // repeats the first position with u 1 instead of 0, so the texture doesn't run backwards
    // across the seam.
    for (int i = 0; i <= kSides; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / kSides, u = static_cast<float>(i) / kSides;
        const glm::vec3 out(std::sin(a), 0, std::cos(a));
        const glm::vec3 normal = glm::normalize(out * slope.x + glm::vec3(0, slope.y, 0));
        vertices.push_back({out * kTop + glm::vec3(0, 0.5f, 0), normal, {u, 0}});
        vertices.push_back({out * kBottom - glm::vec3(0, 0.5f, 0), normal, {u, 1}});
        // The closing pair has no next pair to join, so it adds vertices but no triangles.
        if (i == kSides) break;
        const auto k = static_cast<uint32_t>(2 * i);
        // Within a side, k and k + 1 are its top and bottom, k + 2 and k + 3 those of the next.
        // This order winds counter-clockwise seen from outside.
        for (uint32_t v : {k, k + 1, k + 2, k + 2, k + 1, k + 3}) indices.push_back(v);
    }
    // The hem, seen from below when the body flies.
    const auto center = static_cast<uint32_t>(vertices.size());
    vertices.push_back({glm::vec3(0, -0.5f, 0), {0, -1, 0}, {0.5f, 0.5f}});
    for (int i = 0; i < kSides; ++i) {
        // Bottom vertices have the odd indices, so k + 2 is the next one round; at i = 19 that is
        // 41, the last side vertex. Naming it before k makes the disc face down. The top stays
        // open.
        const auto k = static_cast<uint32_t>(2 * i + 1);
        for (uint32_t v : {center, k + 2, k}) indices.push_back(v);
    }
    gFlare = std::make_shared<const pl::Mesh>("Flare", std::move(vertices), std::move(indices));
    return gFlare;
}

}  // namespace content
