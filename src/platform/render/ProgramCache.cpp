#include "platform/render/ProgramCache.h"

#include <epoxy/gl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace pl::ProgramCache {
namespace {

constexpr std::array<char, 4> kMagic = {'P', 'L', 'P', 'B'};
constexpr size_t kMaxBytes = 16u << 20;  // far above any program of ours; a larger file is not ours

std::filesystem::path gDirectory;

uint64_t fnv1a(uint64_t h, const char* text) {
    for (const char* c = text ? text : ""; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return (h ^ 0xff) * 1099511628211ull;  // ends each part, so "ab"+"c" and "a"+"bc" differ
}

const char* glText(GLenum what) { return reinterpret_cast<const char*>(glGetString(what)); }

std::filesystem::path fileFor(const char* name, const char* vertexSource, const char* fragmentSource) {
    uint64_t h = 14695981039346656037ull;
    for (const char* part : {vertexSource, fragmentSource, glText(GL_VENDOR), glText(GL_RENDERER), glText(GL_VERSION)})
        h = fnv1a(h, part);
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(h));
    return gDirectory / (std::string(name) + "-" + key + ".bin");
}

}  // namespace

void setDirectory(std::filesystem::path dir) { gDirectory = std::move(dir); }

bool enabled() {
    if (gDirectory.empty() || !(epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary")))
        return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

uint32_t load(const char* name, const char* vertexSource, const char* fragmentSource) {
    if (!enabled()) return 0;
    std::ifstream in(fileFor(name, vertexSource, fragmentSource), std::ios::binary);
    std::array<char, 4> magic{};
    GLenum format = 0;
    if (!in.read(magic.data(), magic.size()) || magic != kMagic ||
        !in.read(reinterpret_cast<char*>(&format), sizeof format))
        return 0;
    std::vector<char> binary(std::istreambuf_iterator<char>(in), {});
    if (binary.empty() || binary.size() > kMaxBytes) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    glDeleteProgram(program);  // another driver's or damaged: compiled again and replaced
    return 0;
}

void store(const char* name, const char* vertexSource, const char* fragmentSource, uint32_t program) {
    if (!enabled()) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<size_t>(length) > kMaxBytes) return;
    std::vector<char> binary(static_cast<size_t>(length));
    GLenum format = 0;
    glGetProgramBinary(program, length, &length, &format, binary.data());
    if (length <= 0) return;
    std::error_code ec;
    std::filesystem::create_directories(gDirectory, ec);
    const std::filesystem::path file = fileFor(name, vertexSource, fragmentSource);
    // Written aside and renamed, so a run that starts meanwhile reads a whole file or none.
    std::filesystem::path part = file;
    part += ".part" + std::to_string(::getpid());
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(kMagic.data(), kMagic.size());
        out.write(reinterpret_cast<const char*>(&format), sizeof format);
        out.write(binary.data(), length);
        if (!out.flush()) {
            out.close();
            std::filesystem::remove(part, ec);
            return;
        }
    }
    std::filesystem::rename(part, file, ec);
    if (ec) std::filesystem::remove(part, ec);
}

}  // namespace pl::ProgramCache
