/*
 * Creates the data directory, resolves it to its real path, and checks the type of entries already
 * inside, stopping at the first bad one.
 */
#include "platform/store/DataFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/store/OwnerOnlyFile.h"

namespace pl {

DataFolder resolveDataFolder(const std::filesystem::path& dir) {
    // Comes first because realpath fails on a path that does not exist.
    if (std::string error = createOwnerOnlyDirectories(dir); !error.empty()) return {{}, error};
    char real[PATH_MAX];
    if (!::realpath(dir.c_str(), real)) return {{}, "cannot resolve data directory " + dir.string() + ": " + std::strerror(errno)};
    return {real, {}};
}

std::string checkDataEntries(const std::filesystem::path& dir, const std::vector<DataEntry>& entries) {
    for (const DataEntry& entry : entries) {
        const std::filesystem::path path = dir / entry.name;
        struct stat st {};
        // lstat examines a link itself; with stat, a dangling link would give ENOENT and pass as
        // absent.
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) continue;
            return "cannot open " + path.string() + ": " + std::strerror(errno);
        }
        // The type test below would refuse a link too; this one makes the message exact.
        if (S_ISLNK(st.st_mode))
            return path.string() + " is a symbolic link, not a " + (entry.folder ? "folder" : "regular file");
        if (entry.folder ? !S_ISDIR(st.st_mode) : !S_ISREG(st.st_mode))
            return path.string() + " is not a " + (entry.folder ? "folder" : "regular file");
    }
    return {};
}

}  // namespace pl
