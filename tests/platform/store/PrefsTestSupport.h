#pragma once
// The store tests' fixture and helpers: a fresh data directory, child processes that die by SIGKILL,
// raw bytes of files.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "StoreTempDir.h"
#include "platform/core/Reset.h"
#include "platform/store/Prefs.h"

namespace pl::test {

class StorePrefs : public ::testing::Test {
protected:
    void SetUp() override { Reset::all(); }
    void TearDown() override { Reset::all(); }

    const std::filesystem::path& dir() const { return dir_.path(); }
    std::filesystem::path file() const { return dir() / "prefs.sqlite"; }

private:
    StoreTempDir dir_;
};

// A child process runs `body`, then dies by SIGKILL as a crash or a task killer would end it.
inline pid_t spawnKilled(const std::function<void()>& body) {
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        raise(SIGKILL);
        _exit(1);
    }
    return pid;
}

inline bool diedByKill(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

inline void openOrExit(const std::filesystem::path& dir) {
    if (!Prefs::open(dir)) _exit(2);
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace pl::test
