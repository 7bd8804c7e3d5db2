#pragma once
// --validate-levels: every level template is built from a fresh state (new engine, no stored progress) on
// each phone aspect, its opening checked (characters big, central, above the fist; nothing that matters
// under a button or the bottom banner's strip; every button readable against the scene drawn offscreen
// behind it), then played by the bot in the game's 540x960 window until
// it is won. One line per template, or one per fault (a fault names its aspect, except a part under a
// button in the game's own window, which reads as it always has):
//   <index> <file> ok punches <n>
//   <index> <file> FAIL <reason>[ at <aspect>]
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

/// Runs with the stored preferences closed (memory only) and writes nothing into the data directory; the
/// preferences in memory are put back as they were afterwards. Returns 0 when every template is won, 1
/// otherwise, 2 when the templates or the scene data cannot be read, the store is open or nothing can be
/// drawn offscreen (the reason printed as one FAIL line).
int validateLevels(const std::filesystem::path& assetDir, const pl::EngineConfig& config, const GameBoot& boot,
                   std::FILE* out);

}  // namespace content
