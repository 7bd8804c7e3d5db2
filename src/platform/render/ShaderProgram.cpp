/*
 * Turns a pair of GLSL sources into a linked program and owns its GL id. build asks ProgramCache
 * first; on a miss it compiles both stages, links them and, with caching enabled, stores the
 * result. Both routes end in adopt, which records the id together with the current context
 * generation, and that generation is tested before any program is deleted. A failed build returns
 * before adopt, so the program held until then stays usable.
 */
#include "platform/render/ShaderProgram.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>

#include "platform/render/GpuContext.h"
#include "platform/render/ProgramCache.h"

namespace pl {
namespace {

// Reads the log of a program or a shader, which need different GL calls. The buffer has at least
// one byte even when the driver reports length 0, and the trailing terminator and newlines are
// trimmed so the text fits at the end of a message.
std::string infoLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, text.data())
            : glGetShaderInfoLog(object, length, nullptr, text.data());
    while (!text.empty() && (text.back() == '\0' || text.back() == '\n')) text.pop_back();
    return text;
}

// Returns a shader the caller must delete, or 0 with error set to the stage and the driver's log;
// the failed shader is already deleted then.
GLuint compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = (stage == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + infoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
    if (gpu::alive(generation_)) glDeleteProgram(id_);
}

RenderResult ShaderProgram::build(const char* name, const char* vertexSource, const char* fragmentSource) {
    if (const GLuint cached = ProgramCache::load(name, vertexSource, fragmentSource)) {
        adopt(cached);
        return {};
    }
    std::string error;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, error);
    // Skipped when the vertex stage failed, so error keeps that stage's message.
    const GLuint fs = vs ? compile(GL_FRAGMENT_SHADER, fragmentSource, error) : 0;
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        return RenderResult::failure(std::string("shader '") + name + "' does not compile: " + error);
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    const bool cache = ProgramCache::enabled();
    // Has to be set before linking, since the hint takes effect at the next link.
    if (cache) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; GL frees them once the program
    // itself is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = infoLog(program, true);
        glDeleteProgram(program);
        return RenderResult::failure(std::string("shader '") + name + "' does not link: " + error);
    }
    if (cache) ProgramCache::store(name, vertexSource, fragmentSource, program);
    adopt(program);
    return {};
}

void ShaderProgram::adopt(uint32_t program) {
    // Building again replaces the earlier program, so uniform locations looked up before must be
    // queried anew.
    if (gpu::alive(generation_)) glDeleteProgram(id_);
    id_ = program;
    generation_ = gpu::generation();
}

void ShaderProgram::use() const { glUseProgram(id_); }

int ShaderProgram::uniform(const char* name) const { return glGetUniformLocation(id_, name); }

}  // namespace pl
