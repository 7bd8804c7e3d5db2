/*
 * Creates directories and writes files through POSIX calls, returning errors as text built from
 * errno. Both writers share writeAll, which leaves errno describing its failure, so the message
 * must be built before another call changes it. Replacing goes through a temp file and a rename,
 * while appending writes to the file itself and undoes a failed write by truncating.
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
    // mkdir gives EEXIST for a plain file too, so the finished path still has to prove to be a
    // directory.
    if (!std::filesystem::is_directory(dir, ec)) {
        return "cannot create data directory " + dir.string() + ": " +
               std::make_error_code(std::errc::not_a_directory).message();
    }
    return {};
}

namespace {

std::string notRegularFile(const std::filesystem::path& file, bool link) {
    return file.string() + (link ? " is a symbolic link, not a regular file" : " is not a regular file");
}

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A zero return sets no errno, so one is supplied for the caller's message.
            if (n == 0) errno = ENOSPC;
            return false;
        }
        // write may take only part of the text: after 3 of 10 bytes, the loop continues with the
        // other 7.
        text.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

std::string replaceWholeFile(const std::filesystem::path& file, std::string_view contents) {
    struct stat existing {};
    if (::lstat(file.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return notRegularFile(file, S_ISLNK(existing.st_mode));
    // Sharing the target's folder keeps the later rename within one directory.
    std::string temp = file.string() + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return "cannot write " + file.string() + ": " + std::strerror(errno);
    std::string error;
    // The chain stops at the first failure, so errno still belongs to that step.
    if (::fchmod(fd, 0600) != 0 || !writeAll(fd, contents) || ::fsync(fd) != 0)
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = "cannot write " + file.string() + ": " + std::strerror(errno);
    if (error.empty() && ::rename(temp.c_str(), file.c_str()) != 0)
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
    if (!error.empty()) ::unlink(temp.c_str());
    return error;
}

std::string appendWholeLine(const std::filesystem::path& file, std::string_view line) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (errno == ELOOP) return notRegularFile(file, true);
        if (errno == ENXIO || errno == EISDIR) return notRegularFile(file, false);  // a FIFO without a reader, a folder
        return "cannot open " + file.string() + ": " + std::strerror(errno);
    }
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        error = notRegularFile(file, false);
    } else {
        // The mask keeps only the owner's bits: 0644 becomes 0600.
        if ((st.st_mode & 077) != 0) ::fchmod(fd, st.st_mode & 0700);
        if (!writeAll(fd, line)) {
            error = "cannot write " + file.string() + ": " + std::strerror(errno);
            // st_size predates the write: if 7 bytes landed after the first 100, the file is cut
            // back to 100.
            if (::ftruncate(fd, st.st_size) != 0) error += " (and the torn line could not be removed)";
        }
    }
    ::close(fd);
    return error;
}

}  // namespace pl
