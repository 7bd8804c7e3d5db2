#include "platform/store/BoundedFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace pl {
namespace {

std::atomic<bool (*)()> gStopRequested{nullptr};
constexpr int kPollMs = 100;  // how soon a waiting read sees a quit signal

bool stopRequested() {
    bool (*stop)() = gStopRequested.load();
    return stop && stop();
}

std::string cannotRead(const std::filesystem::path& file, int error) {
    return file.string() + ": cannot read: " + std::strerror(error);
}

std::string tooLarge(const std::filesystem::path& file, std::uintmax_t limit) {
    return file.string() + ": larger than the limit of " + std::to_string(limit) + " bytes";
}

// A pipe's writer may take its time: wait in short polls so a quit signal, on whichever thread it lands,
// ends the wait.
bool waitReadable(int fd) {
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, kPollMs);
        if (stopRequested()) return false;
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return true;  // the read that follows reports it
    }
}

std::string readAll(int fd, const std::filesystem::path& file, std::string& out, const FileRules& rules,
                    bool pipe) {
    std::string text;
    char buffer[65536];
    for (;;) {
        if (pipe && !waitReadable(fd)) return file.string() + ": interrupted while waiting for its writer";
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                if (stopRequested()) return file.string() + ": interrupted while waiting for its writer";
                continue;
            }
            return cannotRead(file, errno);
        }
        if (text.size() + static_cast<size_t>(n) > rules.maxBytes) return tooLarge(file, rules.maxBytes);
        text.append(buffer, static_cast<size_t>(n));
    }
    out = std::move(text);
    return {};
}

}  // namespace

void setReadInterruption(bool (*stop)()) { gStopRequested.store(stop); }

std::string readBoundedFile(const std::filesystem::path& file, std::string& out, const FileRules& rules) {
    // Non-blocking open: a FIFO without a writer must not hold the game before it is even looked at.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (rules.followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(file.c_str(), flags);
    if (fd < 0) {
        if (errno == ELOOP && !rules.followLinks) return file.string() + " is a symbolic link, not a regular file";
        return cannotRead(file, errno);
    }
    std::string error;
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = cannotRead(file, errno);
    } else if (S_ISREG(st.st_mode)) {
        if (static_cast<std::uintmax_t>(st.st_size) > rules.maxBytes)
            error = tooLarge(file, rules.maxBytes);
        else
            error = readAll(fd, file, out, rules, false);
    } else if (S_ISFIFO(st.st_mode) && rules.pipeAllowed) {
        error = readAll(fd, file, out, rules, true);
    } else {
        error = file.string() + " is not a regular file";
    }
    ::close(fd);
    return error;
}

}  // namespace pl
