#pragma once
// The data folder as a run uses it: made when missing, then resolved once to its real path, so links on the
// way to it (~/.local/share as a link) are followed while nothing inside it ever is.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

struct DataFolder {
    std::filesystem::path dir;  ///< the real path; empty when `error` says why there is none
    std::string error;          ///< one printable line
};

/// What the folder holds in a name's place: a regular file or a folder of the game's own.
struct DataEntry {
    std::string_view name;
    bool folder = false;
};

/// Makes `dir` (owner-only) when missing and resolves it.
DataFolder resolveDataFolder(const std::filesystem::path& dir);

/// Each entry present in `dir` must be what it says, never a link, FIFO or device: the first that is not, as
/// one line naming it, else empty. Absent entries are fine; the game makes them.
std::string checkDataEntries(const std::filesystem::path& dir, const std::vector<DataEntry>& entries);

}  // namespace pl
