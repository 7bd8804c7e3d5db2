/*
 * Checks geometry once in the constructor, then uploads it lazily. Bad indices and ranges are
 * repaired and logged there, so drawing can use the sub-meshes without checking again. The CPU
 * copy is kept after upload, which lets bind() rebuild the GPU objects whenever the context
 * generation has changed.
 */
#include "platform/render/Mesh.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "platform/core/Log.h"
#include "platform/render/GpuContext.h"

namespace pl {

Mesh::Mesh(std::string name, std::vector<Vertex> vertices, std::vector<uint32_t> indices,
           std::vector<SubMesh> subMeshes)
    : name_(std::move(name)),
      vertices_(std::move(vertices)),
      indices_(std::move(indices)),
      subMeshes_(std::move(subMeshes)) {
    for (uint32_t& i : indices_)
        if (i >= vertices_.size()) {
            Log::line("Mesh '" + name_ + "': index " + std::to_string(i) + " is past its " +
                      std::to_string(vertices_.size()) + " vertices; using 0");
            i = 0;
        }
    // Starting from a real vertex matters: starting from zero would stretch the box to the origin
    // for a mesh that lies away from it.
    if (!vertices_.empty()) boundsMin_ = boundsMax_ = vertices_.front().position;
    for (const Vertex& v : vertices_) {
        boundsMin_ = glm::min(boundsMin_, v.position);
        boundsMax_ = glm::max(boundsMax_, v.position);
    }
    const auto count = static_cast<uint32_t>(indices_.size());
    // Comparing with count - firstIndex avoids overflow in a sum. Of 36 indices, a range of 12
    // from 30 is cut to 6, and one starting at 40 becomes empty at 36.
    for (SubMesh& s : subMeshes_)
        if (s.firstIndex > count || s.indexCount > count - s.firstIndex) {
            Log::line("Mesh '" + name_ + "': sub-mesh range is past its " + std::to_string(count) +
                      " indices; clamped");
            s.firstIndex = std::min(s.firstIndex, count);
            s.indexCount = count - s.firstIndex;
        }
    if (subMeshes_.empty()) subMeshes_.push_back({0, count});
}

Mesh::~Mesh() {
    // After a context change these names may belong to other objects in the new context, so they
    // must not be deleted.
    if (!gpu::alive(generation_)) return;
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
}

void Mesh::bind() const {
    if (gpu::alive(generation_)) {
        glBindVertexArray(vao_);
        return;
    }
    // The old names are overwritten without being freed, because they died with their context.
    generation_ = gpu::generation();
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STATIC_DRAW);
    // The vertex array records this binding, so it must happen while vao_ is bound; later binds
    // then need only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * sizeof(uint32_t)), indices_.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    // Locations 0, 1 and 2 are position, normal and uv; the shaders' inputs must agree.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
}

}  // namespace pl
