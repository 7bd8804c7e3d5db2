/*
 * Gives each process a folder of its own under the system's temporary directory, named by process
 * id and made on first use, and writes inputs there as files.
 */
#include "FuzzInput.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include <unistd.h>

namespace plfuzz {

const std::filesystem::path& scratchDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("plfuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        std::atexit([] { std::filesystem::remove_all(scratchDir()); });
        return d;
    }();
    return dir;
}

std::filesystem::path asFile(const uint8_t* data, size_t size, const char* name) {
    const auto file = scratchDir() / name;
    // The temporary stream closes at the end of this statement, so the data is written out before
    // a reader gets the path.
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return file;
}

}  // namespace plfuzz
