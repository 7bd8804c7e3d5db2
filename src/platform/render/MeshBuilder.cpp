/*
 * Gathers vertices, indices and sub-mesh ranges in three lists and hands them over as one mesh.
 * Geometry comes in through `add` and `triangle`, or as transformed copies through `append`;
 * `nextSubMesh` cuts the index list into ranges. `build` moves the lists out, so it is the last
 * call on a builder.
 */
#include "platform/render/MeshBuilder.h"

#include <utility>

namespace pl {

uint32_t MeshBuilder::add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    vertices_.push_back({position, glm::normalize(normal), uv});
    return static_cast<uint32_t>(vertices_.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
    const glm::vec3 pa = vertices_[a].position, pb = vertices_[b].position, pc = vertices_[c].position;
    const glm::vec3 n = vertices_[a].normal + vertices_[b].normal + vertices_[c].normal;
    // A cross product against the summed normals means clockwise winding seen from outside. With
    // normals up, (0,0,0), (1,0,0), (0,0,1) gives (0,-1,0), so b and c swap.
    if (glm::dot(glm::cross(pb - pa, pc - pa), n) < 0) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
}

void MeshBuilder::quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
}

void MeshBuilder::append(const Mesh& mesh, const glm::mat4& at) {
    append(mesh, SubMesh{0, static_cast<uint32_t>(mesh.indices().size())}, at);
}

void MeshBuilder::append(const Mesh& mesh, size_t subMesh, const glm::mat4& at) {
    append(mesh, mesh.subMeshes().at(subMesh), at);
}

void MeshBuilder::append(const Mesh& mesh, const SubMesh& range, const glm::mat4& at) {
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(at)));
    const auto base = static_cast<uint32_t>(vertices_.size());
    // All vertices are copied, even for a single sub-mesh, so the range's indices only need `base`
    // added.
    for (const Vertex& v : mesh.vertices())
        vertices_.push_back({glm::vec3(at * glm::vec4(v.position, 1)), glm::normalize(normals * v.normal), v.uv});
    // A mirroring transform turns the triangles inside out: their order is swapped back.
    const bool mirrored = glm::determinant(glm::mat3(at)) < 0;
    const auto& in = mesh.indices();
    for (size_t i = range.firstIndex; i + 2 < range.firstIndex + range.indexCount; i += 3) {
        indices_.push_back(base + in[i]);
        indices_.push_back(base + in[mirrored ? i + 2 : i + 1]);
        indices_.push_back(base + in[mirrored ? i + 1 : i + 2]);
    }
}

void MeshBuilder::nextSubMesh() {
    const auto end = static_cast<uint32_t>(indices_.size());
    subMeshes_.push_back({subMeshStart_, end - subMeshStart_});
    subMeshStart_ = end;
}

// Drawing divides normals by the object's scale, so they are multiplied by it here. No component
// may be zero.
void MeshBuilder::unscale(glm::vec3 scale) {
    for (Vertex& v : vertices_) {
        v.position /= scale;
        v.normal = glm::normalize(v.normal * scale);
    }
}

std::shared_ptr<const Mesh> MeshBuilder::build(std::string name) {
    // Closes the range still open. If nextSubMesh was never called the list stays empty, and Mesh
    // covers all indices with one.
    if (!subMeshes_.empty() && subMeshStart_ < indices_.size()) nextSubMesh();
    return std::make_shared<const Mesh>(std::move(name), std::move(vertices_), std::move(indices_),
                                        std::move(subMeshes_));
}

}  // namespace pl
