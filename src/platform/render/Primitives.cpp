/*
 * Generates the basic shapes as indexed triangle meshes. Each maker lays out a grid or fan of
 * vertices with outward normals and joins them by index arithmetic; MeshBuilder settles the
 * winding from those normals, so corner order only has to follow the outline. The five primitives
 * are built once and shared, while the torus, rounded box, cone and wheel are built anew on each
 * call.
 */
#include "platform/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"

namespace pl {
namespace {

// Loops place kSegments + 1 columns: the last lies on the first but has u = 1 instead of 0, so the
// texture does not run backwards across the seam.
constexpr int kSegments = 24;  // around the vertical axis
// Must stay even, so that ring kRings / 2 falls exactly on the equator, where the capsule is
// split.
constexpr int kRings = 16;     // pole to pole

using Builder = MeshBuilder;

// Each face has four vertices of its own, 24 in all, because corners shared between faces could
// not keep flat normals.
std::shared_ptr<const Mesh> makeBox() {
    Builder b;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // `u` must not be parallel to `n`, or the cross product would be zero; the top and bottom
        // faces therefore take x instead of y. For n = (0,1,0), u is (1,0,0) and v is (0,0,-1).
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        const uint32_t i0 = b.add(c - u * 0.5f - v * 0.5f, n, {0, 0});
        const uint32_t i1 = b.add(c + u * 0.5f - v * 0.5f, n, {1, 0});
        const uint32_t i2 = b.add(c + u * 0.5f + v * 0.5f, n, {1, 1});
        const uint32_t i3 = b.add(c - u * 0.5f + v * 0.5f, n, {0, 1});
        b.quad(i0, i1, i2, i3);
    }
    return b.build("Box");
}

// Latitude rings of a sphere of radius 0.5; for a capsule the halves are pushed apart by `halfGap`.
std::shared_ptr<const Mesh> makeRounded(const char* name, float halfGap) {
    Builder b;
    // Full height, which maps v to 0–1 from bottom to top: 1 for the sphere, 2 for a capsule with
    // a halfGap of 0.5.
    const float height = 1.f + 2.f * halfGap;
    std::vector<float> thetas;
    for (int r = 0; r <= kRings; ++r) {
        const float t = glm::pi<float>() * static_cast<float>(r) / kRings;
        thetas.push_back(t);
        if (halfGap > 0 && r == kRings / 2) thetas.push_back(t);  // equator twice: top and bottom edge of the tube
    }
    const auto rings = static_cast<int>(thetas.size());
    for (int r = 0; r < rings; ++r) {
        const float t = thetas[r];
        // Of the capsule's 18 rings, 0 to 8 move up and 9 to 17 move down. Rings 8 and 9 are the
        // two equators, so the quads between them form the straight tube.
        const bool upper = halfGap > 0 ? r <= kRings / 2 : true;
        const float offset = halfGap > 0 ? (upper ? halfGap : -halfGap) : 0.f;
        for (int s = 0; s <= kSegments; ++s) {
            const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const glm::vec3 n(std::sin(t) * std::cos(p), std::cos(t), std::sin(t) * std::sin(p));
            const glm::vec3 pos = n * 0.5f + glm::vec3(0, offset, 0);
            b.add(pos, n, {static_cast<float>(s) / kSegments, pos.y / height + 0.5f});
        }
    }
    const uint32_t row = kSegments + 1;
    for (int r = 0; r + 1 < rings; ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
            // `a` and `c` are the same column on neighbouring rings, `c` on the lower one.
            const uint32_t a = static_cast<uint32_t>(r) * row + s, c = a + row;
            // All vertices of a pole ring share one position, so half of each quad there would
            // have no area; one triangle per segment is enough.
            if (r == 0)
                b.triangle(a, c, c + 1);  // top pole
            else if (r + 2 == rings)
                b.triangle(a, c, a + 1);  // bottom pole
            else
                b.quad(a, a + 1, c + 1, c);
        }
    return b.build(name);
}

// Radius 0.5 and height 2, from y = -1 to 1. The caps repeat the rim vertices because their
// normals point along the axis, not outward.
std::shared_ptr<const Mesh> makeCylinder() {
    Builder b;
    for (int s = 0; s <= kSegments; ++s) {
        const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        const glm::vec3 n(std::cos(p), 0, std::sin(p));
        const float u = static_cast<float>(s) / kSegments;
        b.add(n * 0.5f + glm::vec3(0, 1, 0), n, {u, 1});
        b.add(n * 0.5f - glm::vec3(0, 1, 0), n, {u, 0});
    }
    // Vertices alternate top and bottom, so segment s has 2s and 2s + 1 and the next column 2s + 2
    // and 2s + 3. They are passed around the outline, as quad() splits along its first and third
    // corners.
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) b.quad(2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
    for (float y : {1.f, -1.f}) {
        const glm::vec3 n(0, y, 0);
        // The normal (0, ±1, 0) is also the position of the cap's centre.
        const uint32_t centre = b.add(n, n, {0.5f, 0.5f});
        for (int s = 0; s <= kSegments; ++s) {
            const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            b.add({0.5f * std::cos(p), y, 0.5f * std::sin(p)}, n,
                  {0.5f + 0.5f * std::cos(p), 0.5f + 0.5f * std::sin(p)});
        }
        // Both caps use the same order; triangle() reverses whichever one would face inward.
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s)
            b.triangle(centre, centre + 1 + s, centre + 2 + s);
    }
    return b.build("Cylinder");
}

// A 10 by 10 square, one-sided: its only face looks up.
std::shared_ptr<const Mesh> makePlane() {
    Builder b;
    const glm::vec3 n(0, 1, 0);
    const uint32_t i0 = b.add({-5, 0, -5}, n, {0, 0});
    const uint32_t i1 = b.add({5, 0, -5}, n, {1, 0});
    const uint32_t i2 = b.add({5, 0, 5}, n, {1, 1});
    const uint32_t i3 = b.add({-5, 0, 5}, n, {0, 1});
    b.quad(i0, i1, i2, i3);
    return b.build("Plane");
}

}  // namespace

std::shared_ptr<const Mesh> primitiveMesh(PrimitiveType type) {
    // The first call builds all five. The enum's value is the index, so this order must match
    // PrimitiveType's.
    static const std::shared_ptr<const Mesh> meshes[] = {makeBox(), makeRounded("Sphere", 0.f),
                                                         makeRounded("Capsule", 0.5f), makeCylinder(), makePlane()};
    return meshes[static_cast<int>(type)];
}

GameObject& createPrimitive(PrimitiveType type, std::string name, Transform* parent) {
    GameObject& go = GameObject::create(std::move(name), parent);
    // The mesh is shared between objects, but the renderer starts with a default material of its
    // own.
    go.addComponent<MeshRenderer>(primitiveMesh(type));
    return go;
}


// The ring lies flat around the y axis: `major` reaches from the centre to the middle of the tube
// and `minor` is the tube's radius, so the outer radius is their sum. `segments` and `sides` are
// divisors and must be at least 1.
std::shared_ptr<const Mesh> torusMesh(float major, float minor, int segments, int sides) {
    Builder b;
    for (int s = 0; s <= segments; ++s) {
        const float p = glm::two_pi<float>() * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 out(std::cos(p), 0, std::sin(p));
        for (int k = 0; k <= sides; ++k) {
            const float q = glm::two_pi<float>() * static_cast<float>(k) / static_cast<float>(sides);
            const glm::vec3 n = out * std::cos(q) + glm::vec3(0, std::sin(q), 0);
            b.add(out * major + n * minor, n,
                  {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(k) / static_cast<float>(sides)});
        }
    }
    const auto row = static_cast<uint32_t>(sides + 1);
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s)
        for (uint32_t k = 0; k < static_cast<uint32_t>(sides); ++k) {
            const uint32_t a = s * row + k, c = a + row;
            b.quad(a, a + 1, c + 1, c);
        }
    return b.build("Torus");
}

// Lays an 8 by 8 grid on each face of the sharp box, then pulls every point onto the rounded
// surface. Neighbouring faces compute the same points along their common edge, so they meet
// without gaps.
std::shared_ptr<const Mesh> roundedBoxMesh(glm::vec3 size, float radius) {
    const glm::vec3 half = size * 0.5f;
    // A larger radius would turn the inner box inside out. For size (2, 1, 1) a radius of 0.8
    // becomes 0.5, leaving an inner box with half-size (0.5, 0, 0).
    radius = std::min(radius, std::min(half.x, std::min(half.y, half.z)));
    const glm::vec3 inner = half - radius;
    // Across a face: the flat middle spans the inner box, the bands at its edges bend over the radius.
    const float bends[] = {1.f, 0.87f, 0.5f, 0.f};
    // Writes 8 ascending coordinates, denser over the bends. With inner 0.8 and outer 1 they are
    // -1, -0.974, -0.9, -0.8 and the same mirrored.
    auto across = [&](float innerHalf, float outerHalf, float* out) {
        int i = 0;
        for (float t : bends) out[i++] = -innerHalf - (outerHalf - innerHalf) * t;
        for (int k = 3; k >= 0; --k) out[i++] = innerHalf + (outerHalf - innerHalf) * bends[k];
    };
    Builder b;
    constexpr int kLine = 8;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.f, 1.f}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            float us[kLine], vs[kLine];
            across(inner[u], half[u], us);
            across(inner[v], half[v], vs);
            const auto first = static_cast<uint32_t>(b.vertexCount());
            for (int i = 0; i < kLine; ++i)
                for (int j = 0; j < kLine; ++j) {
                    glm::vec3 p;
                    p[axis] = sign * half[axis];
                    p[u] = us[i];
                    p[v] = vs[j];
                    // The nearest point of the inner box; the vertex sits `radius` away from it
                    // towards p. With half-size 1 and radius 0.2, corner (1,1,1) has its core at
                    // 0.8 on each axis and ends up at about 0.915.
                    const glm::vec3 core = glm::clamp(p, -inner, inner);
                    glm::vec3 n = p - core;
                    // With radius 0 the point is its own core and gives no direction to normalise,
                    // so the face's own normal is used.
                    if (glm::dot(n, n) < 1e-12f) n[axis] = sign;
                    n = glm::normalize(n);
                    b.add(core + n * radius, n,
                          {static_cast<float>(i) / (kLine - 1), static_cast<float>(j) / (kLine - 1)});
                }
            for (uint32_t i = 0; i + 1 < kLine; ++i)
                for (uint32_t j = 0; j + 1 < kLine; ++j) {
                    const uint32_t a = first + i * kLine + j;
                    b.quad(a, a + 1, a + kLine + 1, a + kLine);
                }
        }
    return b.build("RoundedBox");
}

// Stands on y = 0 and rises to y = 1, unlike the cylinder, which is centred on the origin.
std::shared_ptr<const Mesh> coneMesh(float bottomRadius, float topRadius, bool capped) {
    Builder b;
    const float slope = bottomRadius - topRadius;  // over a height of 1
    for (int s = 0; s <= kSegments; ++s) {
        const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        const glm::vec3 out(std::cos(p), 0, std::sin(p));
        // Tilted by the slope to stand square to the side: radii 0.5 and 0 give 1 outward and 0.5
        // up, about (0.894, 0.447) once normalised.
        const glm::vec3 n = glm::normalize(out + glm::vec3(0, slope, 0));
        const float u = static_cast<float>(s) / kSegments;
        b.add(out * bottomRadius, n, {u, 0});
        b.add(out * topRadius + glm::vec3(0, 1, 0), n, {u, 1});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) b.quad(2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
    if (capped)
        for (const float y : {0.f, 1.f}) {
            const float r = y > 0 ? topRadius : bottomRadius;
            // An end that comes to a point has no disc to close.
            if (r <= 0) continue;
            const glm::vec3 n(0, y > 0 ? 1.f : -1.f, 0);
            const uint32_t centre = b.add({0, y, 0}, n, {0.5f, 0.5f});
            for (int s = 0; s <= kSegments; ++s) {
                const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
                b.add({r * std::cos(p), y, r * std::sin(p)}, n, {0.5f + 0.5f * std::cos(p), 0.5f + 0.5f * std::sin(p)});
            }
            for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s)
                b.triangle(centre, centre + 1 + s, centre + 2 + s);
        }
    return b.build("Cone");
}

// Sub-mesh 0 is the tyre and 1 the hub, so a renderer's first two materials colour them in that
// order. The axle is the y axis and the outer radius 0.32 + 0.18 = 0.5.
std::shared_ptr<const Mesh> wheelMesh() {
    Builder b;
    // A fat tyre: a torus squashed along the axle, closed by the hub.
    b.append(*torusMesh(0.32f, 0.18f), glm::scale(glm::mat4(1), {1, 1.25f, 1}));
    b.nextSubMesh();
    // The hub's radius is 0.5 × 0.34 = 0.17, wider than the tyre's hole of 0.32 - 0.18 = 0.14, so
    // no gap shows. Its half-width of 0.2 stays inside the tyre's 0.18 × 1.25 = 0.225.
    b.append(*primitiveMesh(PrimitiveType::Cylinder), glm::scale(glm::mat4(1), {0.34f, 0.2f, 0.34f}));
    return b.build("Wheel");
}

}  // namespace pl
