#pragma once
// Start-up of the game's content: reads every level template and the game scene's values, registers the
// templates ("Levels/<file name>") and the game scene (build index 1).
#include <filesystem>
#include <string>

namespace content {

/// Empty on success; otherwise one line naming the file, the JSON path and what was expected, and
/// nothing is registered. `assetDir` holds levels/ and scenes/game.json.
std::string registerGameContent(const std::filesystem::path& assetDir);

}  // namespace content
