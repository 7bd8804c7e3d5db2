#pragma once
// A linked GL program. GL thread only, with a context.
#include <cstdint>

#include "platform/render/RenderResult.h"

namespace pl {

class ShaderProgram {
public:
    ShaderProgram() = default;
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Compiles and links, or takes the linked program from ProgramCache; the failure names the program
    /// and carries the driver's message.
    RenderResult build(const char* name, const char* vertexSource, const char* fragmentSource);
    void use() const;
    /// -1 when the program has no such active uniform.
    int uniform(const char* name) const;
    uint32_t id() const { return id_; }

private:
    void adopt(uint32_t program);
    uint32_t id_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace pl
