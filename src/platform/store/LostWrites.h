#pragma once
// Files the game keeps besides its store (the services log, the device store) whose writes failed. Such a
// loss is never only in the log file: each file's first trouble is one line on stderr, whatever the log
// switch, and the run ends with the exit code of unsaved values. Safe from any thread.
#include <filesystem>
#include <string_view>

namespace pl::LostWrites {

/// Says `line` on stderr unless a loss of `file` was said already in this run, and remembers the loss.
void report(const std::filesystem::path& file, std::string_view line);
/// Whether a write was lost since the last clear().
bool any();
/// Forgets what was lost: a run begins with nothing lost.
void clear();

}  // namespace pl::LostWrites
