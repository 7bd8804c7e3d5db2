#pragma once
// A run of the game in a child process, as a user starts it: its exit code, what it wrote and how long it
// took, with a signal sent while it runs and limits set on it first. The built `punchline` itself
// (runPunchline), or app code in a forked child where a test must change what the binary cannot (its assets).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pltest {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
inline constexpr int kSlowdown = 4;  // a sanitizer build starts and runs several times slower
#else
inline constexpr bool kSanitized = false;
inline constexpr int kSlowdown = 1;
#endif

struct ChildLimits {
    int signal = 0;             ///< sent this long after the start
    int signalAfterMs = 0;
    rlim_t addressSpace = 0;    ///< bytes of address space (0: unlimited), as `ulimit -v`
    bool asNobody = false;      ///< run as the unprivileged user when the test runs as root, so modes hold
    int timeoutMs = 60000;      ///< then it is killed
};

struct ChildResult {
    int exitCode = -1;  ///< -1 when a signal ended it
    int signal = 0;
    std::string out, err;
    std::chrono::milliseconds took{0};
};

constexpr uid_t kNobody = 65534;

inline ChildResult runChild(const std::function<void()>& inChild, const ChildLimits& limits = {}) {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(err[1], 2);
        close(out[0]);
        close(err[0]);
        if (limits.addressSpace) {
            const rlimit cap{limits.addressSpace, limits.addressSpace};
            setrlimit(RLIMIT_AS, &cap);
        }
        if (limits.asNobody && geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
        inChild();
        _exit(127);
    }
    close(out[1]);
    close(err[1]);
    ChildResult r;
    bool signalled = limits.signal == 0;
    std::vector<pollfd> open{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    auto elapsed = [&] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    };
    while (!open.empty()) {
        if (!signalled && elapsed().count() >= limits.signalAfterMs) {
            kill(pid, limits.signal);
            signalled = true;
        }
        if (elapsed().count() > limits.timeoutMs) {
            kill(pid, SIGKILL);
            break;
        }
        if (poll(open.data(), open.size(), 20) <= 0) continue;
        for (size_t i = open.size(); i-- > 0;) {
            if (!open[i].revents) continue;
            char buffer[4096];
            const ssize_t n = read(open[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                (open[i].fd == out[0] ? r.out : r.err).append(buffer, static_cast<size_t>(n));
            } else {
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    r.took = elapsed();
    close(out[0]);
    close(err[0]);
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

/// The built game with these arguments; `unset` names environment variables it runs without.
inline ChildResult runPunchline(std::vector<std::string> args, const ChildLimits& limits = {},
                                const std::vector<const char*>& unset = {}) {
    return runChild(
        [&args, &unset] {
            for (const char* name : unset) unsetenv(name);
            std::vector<char*> argv{const_cast<char*>(PL_PUNCHLINE)};
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(PL_PUNCHLINE, argv.data());
        },
        limits);
}

/// Gives `path` (and what is under it) to the user a run with `asNobody` runs as, when the test is root.
inline void giveToRunUser(const std::filesystem::path& path) {
    if (geteuid() != 0) return;
    lchown(path.c_str(), kNobody, kNobody);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        lchown(entry.path().c_str(), kNobody, kNobody);
}

}  // namespace pltest
