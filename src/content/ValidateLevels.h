#pragma once
// --validate-levels: every level template is played from a fresh state (new engine, no stored progress)
// by the bot until it is won, one line each:
//   <index> <file> ok punches <n>
//   <index> <file> FAIL <reason>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

namespace pl {
class Engine;
struct EngineConfig;
}  // namespace pl

namespace content {

/// Adds the game's engine modules to a fresh engine; what it returns lives as long as that engine.
using GameBoot = std::function<std::shared_ptr<void>(pl::Engine&)>;

/// Stored preferences are put back as they were afterwards. Returns 0 when every template is won, 1 otherwise, 2 when the
/// templates or the scene data cannot be read (the reason printed as one FAIL line).
int validateLevels(const std::filesystem::path& assetDir, const pl::EngineConfig& config, const GameBoot& boot,
                   std::FILE* out);

}  // namespace content
