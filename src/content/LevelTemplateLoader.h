#pragma once
// Reads level templates from assets/levels/NN-name.json. Every key is checked: a wrong type, a value out
// of range or an unknown key fails the file with "<file>: <JSON path>: expected <what>, got <value>".
#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelTemplate.h"

namespace content {

struct LevelLoadResult {
    std::vector<LevelTemplate> levels;  ///< in file-name order
    std::string error;                  ///< one line naming the file when a template is malformed
    explicit operator bool() const { return error.empty(); }
};

/// One template from a file.
std::string readLevelTemplate(const std::filesystem::path& file, LevelTemplate& out);
/// Every *.json of a folder, sorted by name; fails on the first malformed file or when there is none.
LevelLoadResult loadLevelTemplates(const std::filesystem::path& folder);

}  // namespace content
