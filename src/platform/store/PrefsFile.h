#pragma once
// Opening the store's SQLite file: owner-only modes, the integrity check, and recovery of a damaged file.
#include <filesystem>
#include <string>

#include "platform/store/PrefsSql.h"

struct sqlite3;

namespace pl::prefs {

struct OpenedFile {
    sqlite3* db = nullptr;  ///< null when `error` says why the file could not be used
    std::string path;
    std::string error;  ///< one printable line
    ValueMap rows;
    bool recovered = false;  ///< `rows` came from a damaged file moved aside and are not yet in `db`
};

/// Creates dataDir's missing folders owner-only, then opens dataDir/prefs.sqlite (created 0600, never
/// loosened, refused unless a regular file) and loads the rows this store writes. A file that is not a
/// database or fails its integrity check is moved aside as prefs.sqlite.corrupt-<unix time>, every row that
/// can still be read is kept for the fresh file, and one log line says so.
OpenedFile openStoreFile(const std::filesystem::path& dataDir);

}  // namespace pl::prefs
