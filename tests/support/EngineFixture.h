#pragma once
// A headless engine for tests: fixed 0.02 s frames, seeded random, a temporary data directory.
// Destroying it resets every class-wide state, so each test begins like a fresh process.
#include <gtest/gtest.h>

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Engine.h"

namespace pltest {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    pl::Engine& engine() { return *engine_; }
    void runFrames(int n) { engine_->runFrames(n); }
    void runFor(float seconds) { engine_->runFor(seconds); }
    const std::filesystem::path& dataDir() const { return dataDir_; }
    /// A new engine on the same data directory, as a fresh launch of the process would make.
    void startEngine();

    std::unique_ptr<pl::Engine> engine_;
    std::filesystem::path dataDir_;
};

/// A fresh empty directory under the system temp folder.
std::filesystem::path makeTempDir(const char* prefix = "pltest");
/// Writes `text` as the file `name` of `dir`; returns its path.
std::filesystem::path writeFile(const std::filesystem::path& dir, const char* name, const std::string& text);
/// The whole file as it is on disk; empty when it cannot be read.
std::string contentOf(const std::filesystem::path& file);
/// The permission bits of the path itself (a link's own, not its target's).
mode_t modeOf(const std::filesystem::path& path);

}  // namespace pltest
