/*
 * Reshapes the unit primitives into sized, offset part meshes and paints one eye texture, keeping
 * both in file-level caches. partMesh first looks for an exact match of shape, size and centre; on
 * a miss, build passes a copy of each vertex through shaped, adds the centre and keeps the
 * primitive's indices. A callback registered with Reset empties both caches, while meshes and
 * textures still held elsewhere live on through their shared pointers.
 */
#include "platform/anim/PartMeshes.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/core/Reset.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"

namespace pl {
namespace {

struct Cached {
    PartShape shape;
    glm::vec3 size, center;
    std::shared_ptr<const Mesh> mesh;
};
std::vector<Cached> gMeshes;
std::shared_ptr<const Texture> gEye;
const bool kReset = Reset::add([] {
    gMeshes.clear();
    gEye.reset();
});

Vertex shaped(Vertex v, PartShape shape, const glm::vec3& size) {
    switch (shape) {
        case PartShape::Box: v.position *= size; break;
        case PartShape::Sphere:
            v.position *= size;
            // Normals scale by the inverse of the size to stay perpendicular to the stretched
            // surface, so every component of size must be nonzero.
            v.normal = glm::normalize(v.normal / size);
            break;
        case PartShape::Capsule: {
            // The unit capsule's caps are half spheres of radius 0.5 centred at y = ±0.5.
            const float r = size.x, half = std::max(0.f, size.y / 2 - r);
            // The side picks which cap centre a vertex belongs to; offsets from that centre scale
            // by 2r and the centre moves to ±half. With size.x 0.1 and size.y 0.5, half is 0.15
            // and the top pole at y = 1 lands on 0.5 * 0.2 + 0.15 = 0.25, half the full length.
            // Normals can stay, since the caps scale evenly.
            const float side = v.position.y >= 0 ? 1.f : -1.f;
            v.position = {v.position.x * 2 * r, (v.position.y - side * 0.5f) * 2 * r + side * half,
                          v.position.z * 2 * r};
            break;
        }
    }
    return v;
}

std::shared_ptr<const Mesh> build(PartShape shape, const glm::vec3& size, const glm::vec3& center) {
    const PrimitiveType type = shape == PartShape::Box      ? PrimitiveType::Box
                               : shape == PartShape::Sphere ? PrimitiveType::Sphere
                                                            : PrimitiveType::Capsule;
    const auto source = primitiveMesh(type);
    std::vector<Vertex> vertices;
    vertices.reserve(source->vertices().size());
    for (const Vertex& v : source->vertices()) {
        Vertex out = shaped(v, shape, size);
        out.position += center;
        vertices.push_back(out);
    }
    return std::make_shared<const Mesh>(source->name() + "Part", std::move(vertices), source->indices());
}

}  // namespace

std::shared_ptr<const Mesh> partMesh(PartShape shape, const glm::vec3& size, const glm::vec3& center) {
    (void)kReset;
    for (const Cached& c : gMeshes)
        if (c.shape == shape && c.size == size && c.center == center) return c.mesh;
    gMeshes.push_back({shape, size, center, build(shape, size, center)});
    return gMeshes.back().mesh;
}

std::shared_ptr<const Texture> eyeTexture() {
    if (gEye) return gEye;
    // Texels are laid out as the sphere's: u turns about Y (u = 0.25 faces +Z), v runs pole to pole.
    constexpr int kW = 64, kH = 32;
    std::vector<uint8_t> px(kW * kH * 4);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float phi = glm::two_pi<float>() * (static_cast<float>(x) + 0.5f) / kW;
            // Row 0 lies next to the -Y pole and the last row next to +Y; the added 0.5 samples
            // texel centres.
            const float theta = glm::pi<float>() * (1 - (static_cast<float>(y) + 0.5f) / kH);
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            // Rounding can push the cosine just past 1, where acos would give NaN.
            const float fromFront = glm::degrees(std::acos(std::clamp(n.z, -1.f, 1.f)));
            const float fromGlint =
                glm::degrees(std::acos(std::clamp(glm::dot(n, glm::normalize(glm::vec3(0.3f, 0.35f, 1))), -1.f, 1.f)));
            glm::vec3 c(0.97f);                             // white
            // Later tests overwrite earlier ones, so their order matters: 10 degrees off the front
            // is first iris, then pupil. The catch light sits about 25 degrees off, over the iris.
            if (fromFront < 30) c = {0.30f, 0.20f, 0.12f};  // iris
            if (fromFront < 16) c = {0.03f, 0.03f, 0.04f};  // pupil
            if (fromGlint < 6) c = glm::vec3(1);            // catch light
            uint8_t* p = &px[static_cast<size_t>((y * kW + x) * 4)];
            for (int i = 0; i < 3; ++i) p[i] = static_cast<uint8_t>(c[i] * 255);
            p[3] = 255;
        }
    gEye = Texture::fromRGBA("Eye", kW, kH, std::move(px));
    return gEye;
}

}  // namespace pl
