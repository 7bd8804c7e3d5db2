/*
 * Generates the primitive meshes in code and shares them as immutable objects. The make functions
 * fill a Builder with vertices that carry their own normals, then add triangles whose winding the
 * Builder corrects from those normals, so corners need no careful ordering by hand. primitiveMesh
 * builds the whole set on its first call and hands out shared pointers from then on;
 * createPrimitive wraps one in a new GameObject with a MeshRenderer.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "platform/core/GameObject.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace pl {
namespace {

constexpr int kSegments = 24;  // around the vertical axis
constexpr int kRings = 16;     // pole to pole

// Collects one mesh. Indices returned by add stay valid because vertices are only appended; build
// moves both lists out, so a Builder serves for a single mesh.
struct Builder {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t add(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        vertices.push_back({p, glm::normalize(n), uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Two triangles, turned so they face along their vertices' normals.
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // The cross product of two edges shows which side the winding faces. When it points against
    // the summed vertex normals, b and c are swapped, which reverses it; only the local index
    // copies change.
    void triangle(uint32_t a, uint32_t b, uint32_t c) {
        const glm::vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
        const glm::vec3 n = vertices[a].normal + vertices[b].normal + vertices[c].normal;
        if (glm::dot(glm::cross(pb - pa, pc - pa), n) < 0) std::swap(b, c);
        indices.insert(indices.end(), {a, b, c});
    }
    std::shared_ptr<const Mesh> build(const char* name) {
        return std::make_shared<const Mesh>(name, std::move(vertices), std::move(indices));
    }
};

std::shared_ptr<const Mesh> makeBox() {
    Builder b;
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // u must not be parallel to n, so the Y faces take X and the others take Y. With v at
        // right angles to both, c ± u/2 ± v/2 are the corners: n = (0, 1, 0) gives v = (0, 0, -1).
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);
        const glm::vec3 c = n * 0.5f;
        // Corners are not shared between faces, because each face needs its own normal there: 24
        // vertices in all.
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
        // A capsule has 18 rings: indices 0 to 8 move up by halfGap and 9 to 17 down. Rings 8 and
        // 9 share the equator angle, so the quads between them form the straight wall.
        const bool upper = halfGap > 0 ? r <= kRings / 2 : true;
        const float offset = halfGap > 0 ? (upper ? halfGap : -halfGap) : 0.f;
        // s includes kSegments: the last column repeats the first one's positions with u = 1
        // instead of 0, so the texture does not run backwards across the seam.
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
            const uint32_t a = static_cast<uint32_t>(r) * row + s, c = a + row;
            // The vertices of a pole ring share one point, so one half of a quad there would have
            // no area; only the other half is added.
            if (r == 0)
                b.triangle(a, c, c + 1);  // top pole
            else if (r + 2 == rings)
                b.triangle(a, c, a + 1);  // bottom pole
            else
                b.quad(a, a + 1, c + 1, c);
        }
    return b.build(name);
}

std::shared_ptr<const Mesh> makeCylinder() {
    Builder b;
    for (int s = 0; s <= kSegments; ++s) {
        const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
        const glm::vec3 n(std::cos(p), 0, std::sin(p));
        const float u = static_cast<float>(s) / kSegments;
        b.add(n * 0.5f + glm::vec3(0, 1, 0), n, {u, 1});
        b.add(n * 0.5f - glm::vec3(0, 1, 0), n, {u, 0});
    }
    // Top and bottom vertices alternate, so column s owns indices 2s and 2s + 1.
    for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) b.quad(2 * s, 2 * s + 2, 2 * s + 3, 2 * s + 1);
    // The caps need rim vertices of their own because the wall's normals point sideways. Rim
    // vertex s has index centre + 1 + s.
    for (float y : {1.f, -1.f}) {
        const glm::vec3 n(0, y, 0);
        const uint32_t centre = b.add(n, n, {0.5f, 0.5f});
        for (int s = 0; s <= kSegments; ++s) {
            const float p = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            b.add({0.5f * std::cos(p), y, 0.5f * std::sin(p)}, n,
                  {0.5f + 0.5f * std::cos(p), 0.5f + 0.5f * std::sin(p)});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s)
            b.triangle(centre, centre + 1 + s, centre + 2 + s);
    }
    return b.build("Cylinder");
}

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
    // The order must match PrimitiveType, whose value is the index below.
    static const std::shared_ptr<const Mesh> meshes[] = {makeBox(), makeRounded("Sphere", 0.f),
                                                         makeRounded("Capsule", 0.5f), makeCylinder(), makePlane()};
    return meshes[static_cast<int>(type)];
}

GameObject& createPrimitive(PrimitiveType type, std::string name, Transform* parent) {
    GameObject& go = GameObject::create(std::move(name), parent);
    go.addComponent<MeshRenderer>(primitiveMesh(type));
    return go;
}

}  // namespace pl
