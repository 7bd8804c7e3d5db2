#pragma once
// Triangle geometry kept on the CPU and uploaded to the GPU on first draw. Meshes are shared assets:
// renderers hold them by shared pointer. Front faces wind counter-clockwise seen from outside.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace pl {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
};

/// A range of the index list drawn with one material.
struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class Mesh {
public:
    /// One sub-mesh covering all indices when `subMeshes` is empty.
    Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
         std::vector<SubMesh> subMeshes = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<uint32_t>& indices() const { return indices_; }
    const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
    /// Corners of the box around the vertices, in the mesh's own space.
    const glm::vec3& boundsMin() const { return boundsMin_; }
    const glm::vec3& boundsMax() const { return boundsMax_; }

    /// Binds the vertex array, uploading it first when needed. GL thread only, with a context.
    void bind() const;

private:
    std::string name_;
    std::vector<Vertex> vertices_;
    std::vector<uint32_t> indices_;
    std::vector<SubMesh> subMeshes_;
    glm::vec3 boundsMin_{0}, boundsMax_{0};
    mutable uint32_t vao_ = 0, vbo_ = 0, ibo_ = 0;
    mutable uint32_t generation_ = 0;
};

}  // namespace pl
