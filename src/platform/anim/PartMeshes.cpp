/*
 * Makes meshes for body parts by reshaping the unit primitives, and keeps each result so that an
 * equal request returns the same mesh. partMesh searches the cache and calls build on a miss; the
 * reset hook empties the cache, while meshes still held elsewhere live on through their shared
 * pointers.
 */
#include "platform/anim/PartMeshes.h"

#include <cmath>
#include <vector>

#include "platform/core/Reset.h"
#include "platform/render/Mesh.h"
#include "platform/render/Primitives.h"

namespace pl {
namespace {

struct Cached {
    PartShape shape;
    glm::vec3 size, center;
    std::shared_ptr<const Mesh> mesh;
};
std::vector<Cached> gMeshes;
const bool kPartMeshesReset = Reset::add([] {
    gMeshes.clear();
});

Vertex shaped(Vertex v, PartShape shape, const glm::vec3& size) {
    switch (shape) {
        case PartShape::Box: v.position *= size; break;
        case PartShape::Sphere:
            v.position *= size;
            // Normals scale by the inverse of the size to stay perpendicular on a stretched
            // sphere, so no axis may be zero.
            v.normal = glm::normalize(v.normal / size);
            break;
        case PartShape::Capsule: {
            // The unit capsule's caps are half spheres of radius 0.5 centred at y = ±0.5.
            const float r = size.x, half = std::max(0.f, size.y / 2 - r);
            const float side = v.position.y >= 0 ? 1.f : -1.f;
            // Moves each cap without stretching it. With radius 0.1 and length 0.6, half is 0.2
            // and the top vertex goes from y = 1 to 0.5 * 0.2 + 0.2 = 0.3.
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
    (void)kPartMeshesReset;
    // Floats are compared exactly, so a slightly different size or centre builds another mesh.
    for (const Cached& c : gMeshes)
        if (c.shape == shape && c.size == size && c.center == center) return c.mesh;
    gMeshes.push_back({shape, size, center, build(shape, size, center)});
    return gMeshes.back().mesh;
}

}  // namespace pl
