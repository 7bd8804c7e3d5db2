#pragma once
// Files of the data directory that only their owner may read: folders made 0700, files created 0600,
// modes tightened on the opened file and never loosened, symbolic links never followed.
#include <filesystem>
#include <string>
#include <string_view>

namespace pl {

/// Makes dir's missing folders one by one, each 0700; folders that exist keep the mode their owner chose.
/// Empty on success, else one printable line.
std::string createOwnerOnlyDirectories(const std::filesystem::path& dir);

/// Replaces `file` with `contents` as a whole: written to a fresh temp file beside it (created exclusively,
/// so a link or file planted under any name is never written through), made 0600 on its descriptor,
/// synced, then renamed into place. A link or non-regular file in `file`'s place is refused, not replaced.
/// Empty on success, else one printable line.
std::string replaceWholeFile(const std::filesystem::path& file, std::string_view contents);

/// Appends `line` (ending in '\n') to `file` as a whole: a write that cannot complete (disk full) is rolled
/// back to the last whole line, so readers never see a torn record. The file is opened without following a
/// link and without waiting on a FIFO; anything but a regular file is refused. Empty on success, else one line.
std::string appendWholeLine(const std::filesystem::path& file, std::string_view line);

}  // namespace pl
