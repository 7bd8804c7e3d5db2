#include "platform/render/ProgramCache.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/BoundedFile.h"
#include "platform/store/OwnerOnlyFile.h"

namespace pl::ProgramCache {
namespace {

constexpr std::array<char, 4> kMagic = {'P', 'L', 'P', 'B'};
constexpr size_t kMaxBytes = 16u << 20;  // far above any program of ours; a larger file is not ours

std::filesystem::path gDirectory;

// FNV-1a over one string, continuing from h so that parts can be chained. A null pointer, which
// glGetString can return, hashes like an empty string.
uint64_t fnv1a(uint64_t h, const char* text) {
    for (const char* c = text ? text : ""; *c; ++c) h = (h ^ static_cast<unsigned char>(*c)) * 1099511628211ull;
    return (h ^ 0xff) * 1099511628211ull;  // ends each part, so "ab"+"c" and "a"+"bc" differ
}

const char* glText(GLenum what) { return reinterpret_cast<const char*>(glGetString(what)); }

std::filesystem::path fileFor(const char* name, const char* vertexSource, const char* fragmentSource) {
    uint64_t h = 14695981039346656037ull;
    for (const char* part : {vertexSource, fragmentSource, glText(GL_VENDOR), glText(GL_RENDERER), glText(GL_VERSION)})
        h = fnv1a(h, part);
    // Room for 16 hex digits and the terminating zero; zero padding keeps the length fixed.
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(h));
    return gDirectory / (std::string(name) + "-" + key + ".bin");
}

}  // namespace

void setDirectory(std::filesystem::path dir) { gDirectory = std::move(dir); }

bool enabled() {
    // The directory is tested first, so without one no GL query is made.
    if (gDirectory.empty() || !(epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_get_program_binary")))
        return false;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // A driver may support the calls and still offer no format, in which case nothing could be
    // stored.
    return formats > 0;
}

uint32_t load(const char* name, const char* vertexSource, const char* fragmentSource) {
    if (!enabled()) return 0;
    // A link, FIFO or oversized file in the cache is not ours: compiled again instead.
    std::string text;
    GLenum format = 0;
    constexpr size_t kHeader = kMagic.size() + sizeof format;
    if (!readBoundedFile(fileFor(name, vertexSource, fragmentSource), text,
                         {.maxBytes = kHeader + kMaxBytes, .followLinks = false})
             .empty() ||
        text.size() <= kHeader || !std::equal(kMagic.begin(), kMagic.end(), text.begin()))
        return 0;
    std::memcpy(&format, text.data() + kMagic.size(), sizeof format);
    const std::string_view binary = std::string_view(text).substr(kHeader);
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
    binary.resize(static_cast<size_t>(length));
    if (!createOwnerOnlyDirectories(gDirectory).empty()) return;
    const std::filesystem::path file = fileFor(name, vertexSource, fragmentSource);
    // Written aside and renamed, so a run that starts meanwhile reads a whole file or none.
    std::string contents(kMagic.begin(), kMagic.end());
    contents.append(reinterpret_cast<const char*>(&format), sizeof format);
    contents.append(binary.begin(), binary.end());
    if (!replaceWholeFile(file, contents).empty()) return;
    std::error_code ec;
    // The program's files for other sources or an older driver will not be read again.
    const std::string prefix = std::string(name) + "-";
    for (const auto& entry : std::filesystem::directory_iterator(gDirectory, ec)) {
        const std::string other = entry.path().filename().string();
        if (other.rfind(prefix, 0) == 0 && other.ends_with(".bin") && entry.path() != file)
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace pl::ProgramCache
