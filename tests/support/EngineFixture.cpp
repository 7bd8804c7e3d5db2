/*
 * Gives each test a private data directory with an engine built on it, and holds small file
 * helpers for tests to share. SetUp makes the directory once; startEngine can then be called again
 * to replace the engine while the directory and its files stay, and TearDown ends the engine
 * before it removes the directory.
 */
#include "support/EngineFixture.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Application.h"
#include "platform/core/Random.h"

namespace pltest {

std::filesystem::path makeTempDir(const char* prefix) {
    // The process id keeps names apart between test programs running at once, the counter within
    // one; a directory left under a reused process id is cleared below.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (std::string(prefix) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string contentOf(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

mode_t modeOf(const std::filesystem::path& path) {
    // Starts zeroed, so a path that lstat cannot read gives mode 0.
    struct stat st {};
    ::lstat(path.c_str(), &st);
    return st.st_mode & 07777;
}

std::filesystem::path writeFile(const std::filesystem::path& dir, const char* name, const std::string& text) {
    const auto file = dir / name;
    std::ofstream(file) << text;
    return file;
}

void EngineFixture::SetUp() {
    dataDir_ = makeTempDir();
    startEngine();
}

void EngineFixture::startEngine() {
    engine_.reset();  // the last launch ends first: its reset must not undo the new engine's start
    pl::Application::setDataDirectory(dataDir_);
    pl::Application::setHeadless(true);
    pl::EngineConfig config;
    config.fixedFrameDt = 0.02f;
    config.targetFrameRate = 0;
    engine_ = std::make_unique<pl::Engine>(config);
    pl::Random::seed(1);
}

void EngineFixture::TearDown() {
    engine_.reset();
    std::filesystem::remove_all(dataDir_);
}

}  // namespace pltest
