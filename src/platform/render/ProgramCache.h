#pragma once
// Linked GL programs kept on disk between runs, so a returning launch skips the GLSL compiler, whose
// first use alone costs several milliseconds. A file holds one program's driver binary, keyed by its
// sources and the driver; a binary the driver refuses is rebuilt and replaced. GL thread only.
#include <cstdint>
#include <filesystem>

namespace pl::ProgramCache {

/// Where the binaries live; empty (the default) keeps none.
void setDirectory(std::filesystem::path dir);

/// Whether programs should be linked retrievable and stored: a folder is set and the driver has binaries.
bool enabled();

/// A linked program from the cache, or 0 when there is none the driver accepts.
uint32_t load(const char* name, const char* vertexSource, const char* fragmentSource);

/// Keeps a program linked with GL_PROGRAM_BINARY_RETRIEVABLE_HINT for the next run. Best effort: a
/// folder that cannot be written only means the next run compiles again.
void store(const char* name, const char* vertexSource, const char* fragmentSource, uint32_t program);

}  // namespace pl::ProgramCache
