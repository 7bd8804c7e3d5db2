#pragma once
// Builds a mesh from vertices, triangles and transformed copies of other meshes, one sub-mesh per
// material. Triangles are turned to face along their vertices' normals.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace pl {

class MeshBuilder {
public:
    uint32_t add(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
    void triangle(uint32_t a, uint32_t b, uint32_t c);
    void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    /// Every triangle of `mesh`, moved by `at` (normals by its inverse transpose).
    void append(const Mesh& mesh, const glm::mat4& at);
    /// The triangles of one of its sub-meshes only.
    void append(const Mesh& mesh, size_t subMesh, const glm::mat4& at);
    /// What is added from now on is drawn with the next material.
    void nextSubMesh();
    /// Shapes built at their real size for an object scaled by `scale`: positions are divided by it and
    /// normals turned so that the object's scale gives back the built shape.
    void unscale(glm::vec3 scale);
    size_t vertexCount() const { return vertices_.size(); }
    std::shared_ptr<const Mesh> build(std::string name);

private:
    void append(const Mesh& mesh, const SubMesh& range, const glm::mat4& at);
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    uint32_t subMeshStart_ = 0;
};

}  // namespace pl
