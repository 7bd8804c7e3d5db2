/*
 * Runs each unit in a forked child process, at most a given number at once, and collects the rows
 * they print into pipes. runLabUnits starts children, polls their pipes, and on end of file reaps
 * the child and splits its output into lines. Rows arrive in the order the units finish, not the
 * order they were given. The first failure stops the remaining children and returns a message; an
 * empty string means success.
 */
#include "content/tools/lab/LabWorkers.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sstream>

namespace content {
namespace {

// The parent's record of a running worker: the read end of its pipe, the index of its unit, and
// the bytes received so far. They are split into lines only after the worker has ended well.
struct Child {
    pid_t pid = -1;
    int pipe = -1;
    size_t unit = 0;
    std::string output;
};

constexpr double kProgressEverySeconds = 5;

/// Writes everything, through interrupted and partial writes.
bool writeAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Runs in the child and never returns to the parent's code. Rows are written only after the whole
// unit succeeded, and a failed write becomes exit code 1. _exit skips the exit handlers and stream
// buffers inherited from the parent, so stderr is flushed by hand.
[[noreturn]] void childMain(const LabUnit& unit, const LabUnitRun& run, int pipe) {
    // The game's win lines would mix with the lab's output; a unit says what it did through its rows.
    if (const int null = ::open("/dev/null", O_WRONLY); null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    std::string rows;
    int code = run(unit, rows);
    if (code == 0 && !writeAll(pipe, rows)) code = 1;
    ::close(pipe);
    std::fflush(stderr);
    ::_exit(code);
}

// The parent closes its copy of the write end right after the fork. If it stayed open, the read
// end would never report end of file and the unit would never count as finished.
bool start(const std::vector<LabUnit>& units, size_t index, const LabUnitRun& run, Child& child) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return false;
    // Text still buffered at the fork would be copied into the child and could be printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return false;
    }
    if (pid == 0) {
        ::close(fds[0]);
        childMain(units[index], run, fds[1]);
    }
    ::close(fds[1]);
    child = {pid, fds[0], index, {}};
    return true;
}

std::string exitText(int status) {
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return "exited with code " + std::to_string(WEXITSTATUS(status));
}

// The estimate assumes the average rate so far: 40 of 100 sessions in 20 s is 2 a second, so 60
// more take about 30 s.
void progress(int done, int total, std::chrono::steady_clock::time_point began, bool last) {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double rate = seconds > 0 ? done / seconds : 0;
    if (last) {
        std::fprintf(stderr, "lab: %d of %d sessions in %.1f s (%.1f a second)\n", done, total, seconds, rate);
        return;
    }
    const double left = rate > 0 ? (total - done) / rate : 0;
    std::fprintf(stderr, "lab: %d of %d sessions, %.1f a second, about %.0f s left\n", done, total, rate, left);
}

// Signals every child before waiting for the first, so they shut down side by side. The wait reaps
// each one, leaving no zombies.
void stopAll(std::vector<Child>& running) {
    for (Child& c : running) ::kill(c.pid, SIGTERM);
    for (Child& c : running) {
        int status = 0;
        while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
        }
        ::close(c.pipe);
    }
    running.clear();
}

}  // namespace

// On an error, rows may already hold the lines of units that finished earlier. jobs must be at
// least 1, or no unit is ever started.
std::string runLabUnits(const std::vector<LabUnit>& units, int jobs, const LabUnitRun& run,
                        std::vector<std::string>& rows) {
    int total = 0, done = 0;
    for (const LabUnit& u : units) total += u.sessions;
    const auto began = std::chrono::steady_clock::now();
    auto lastReport = began;
    std::vector<Child> running;
    size_t next = 0;
    while (next < units.size() || !running.empty()) {
        while (next < units.size() && static_cast<int>(running.size()) < jobs) {
            Child c;
            if (!start(units, next, run, c)) {
                stopAll(running);
                return "a worker process could not be started";
            }
            running.push_back(std::move(c));
            ++next;
        }
        std::vector<pollfd> fds;
        for (const Child& c : running) fds.push_back({c.pipe, POLLIN, 0});
        // The one-second limit wakes the loop even when no worker writes, so progress is still
        // reported. An interrupted wait is not an error.
        if (::poll(fds.data(), fds.size(), 1000) < 0 && errno != EINTR) {
            stopAll(running);
            return "waiting for the workers failed";
        }
        // Goes backwards because finished children are erased inside the loop: an erase shifts
        // only entries already visited, so fds[i] and running[i] still belong together.
        for (size_t i = running.size(); i-- > 0;) {
            // A hang-up counts as well: a child that ends without output must still be read to
            // reach its end of file.
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Child& c = running[i];
            char buffer[65536];
            const ssize_t n = ::read(c.pipe, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            // Reading while the child runs keeps the pipe from filling up, which would block the
            // child in its write. More may follow, so the child stays in the list.
            if (n > 0) {
                c.output.append(buffer, static_cast<size_t>(n));
                continue;
            }
            ::close(c.pipe);
            int status = 0;
            while (::waitpid(c.pid, &status, 0) < 0 && errno == EINTR) {
            }
            // The unit and the output are taken out first because the erase below makes c invalid.
            const LabUnit unit = units[c.unit];
            std::string output = std::move(c.output);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                stopAll(running);
                return "player " + std::to_string(unit.player) + " under configuration " +
                       std::to_string(unit.configuration) + ": its worker " + exitText(status);
            }
            std::istringstream lines(output);
            for (std::string line; std::getline(lines, line);)
                if (!line.empty()) rows.push_back(line);
            // Counts a unit's sessions only once it has finished, so progress moves in whole
            // units.
            done += unit.sessions;
        }
        const auto now = std::chrono::steady_clock::now();
        if (std::chrono::duration<double>(now - lastReport).count() >= kProgressEverySeconds) {
            progress(done, total, began, false);
            lastReport = now;
        }
    }
    progress(done, total, began, true);
    return {};
}

}  // namespace content
