#pragma once
// The one way the game reads a file whole: a regular file (a pipe only where the caller allows it) of at
// most a set size, so a FIFO, a device or a huge file in a file's place is refused at once instead of
// blocking the game or filling its memory.
#include <cstdint>
#include <filesystem>
#include <string>

namespace pl {

/// Bytes a data file (level, scene, config, profile, scenario, what the data folder keeps) may hold.
inline constexpr std::uintmax_t kMaxDataFileBytes = std::uintmax_t{4} << 20;

struct FileRules {
    std::uintmax_t maxBytes = kMaxDataFileBytes;
    bool followLinks = true;  ///< false for the data folder's files: a link in a file's place is refused
    bool pipeAllowed = false;  ///< a file named on the command line may be a pipe, read to its end
};

/// Reads `file` whole into `out`. Empty on success, else one line naming the file.
std::string readBoundedFile(const std::filesystem::path& file, std::string& out, const FileRules& rules = {});

/// Asked while a pipe keeps a read waiting: true ends the read as interrupted (the quit signals).
void setReadInterruption(bool (*stopRequested)());

}  // namespace pl
