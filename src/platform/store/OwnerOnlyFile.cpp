/*
 * Makes folders and appends lines through POSIX calls, which take the mode at creation. Both
 * functions report failure as text and success as an empty string. appendWholeLine does not create
 * missing folders, so they must exist first.
 */
#include "platform/store/OwnerOnlyFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pl {

std::string createOwnerOnlyDirectories(const std::filesystem::path& dir) {
    std::filesystem::path partial;
    for (const std::filesystem::path& part : dir) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return "cannot create data directory " + dir.string() + ": " + std::strerror(errno);
    }
    std::error_code ec;
    // mkdir reports EEXIST for a plain file too, so this check is what shows that the final path
    // is a folder.
    if (!std::filesystem::is_directory(dir, ec)) {
        return "cannot create data directory " + dir.string() + ": " +
               std::make_error_code(std::errc::not_a_directory).message();
    }
    return {};
}

std::string appendWholeLine(const std::filesystem::path& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return "cannot open " + file.string() + ": " + std::strerror(errno);
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = file.string() + " is not a regular file";
    } else {
        // Masking with 0700 drops the group and other bits and adds none: 0644 becomes 0600.
        if ((st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0700);
        const char* at = line.data();
        size_t left = line.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, at, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                // A write that returns 0 sets no errno, so ENOSPC is reported for it. The text is
                // built before ftruncate, which may overwrite errno.
                error = "cannot write " + file.string() + ": " + std::strerror(n < 0 ? errno : ENOSPC);
                if (::ftruncate(fd, st.st_size) != 0) error += " (and the torn line could not be removed)";
                break;
            }
            at += n;
            left -= static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return error;
}

}  // namespace pl
