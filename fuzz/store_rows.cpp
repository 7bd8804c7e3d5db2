// The store's rows: a prefs.sqlite whose rows come from the input (any key, any SQLite value type),
// opened, listed and read through every getter.
#include "FuzzInput.h"
#include "platform/store/Prefs.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include <sqlite3.h>

namespace {

// Input: rows of [type byte][key length byte][key][value length byte][value]; the type picks
// integer, real, text, blob or NULL.
void writeRows(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) return;
    // The value column has no declared type, so SQLite converts nothing and each row keeps the
    // type it was bound with.
    sqlite3_exec(db, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID", nullptr, nullptr,
                 nullptr);
    sqlite3_stmt* insert = nullptr;
    // With OR REPLACE, a repeated key keeps its last row instead of failing on the primary key.
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs VALUES (?, ?)", -1, &insert, nullptr);
    size_t at = 0;
    auto take = [&](size_t n) {
        // Takes at most what is left: asking for 200 bytes with 3 remaining yields 3, so a length
        // byte cannot lead past the input.
        const std::string piece(reinterpret_cast<const char*>(data) + at, std::min(n, size - at));
        at += piece.size();
        return piece;
    };
    // The bytes 2, 1, 'a', 3, 'x', 'y', 'z' make one text row with key "a" and value "xyz". Fewer
    // than three remaining bytes are ignored.
    while (at + 2 < size) {
        const uint8_t type = data[at++];
        const std::string key = take(data[at++]);
        const std::string value = at < size ? take(data[at++]) : "";
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        switch (type % 5) {
            case 0: sqlite3_bind_int64(insert, 2, static_cast<sqlite3_int64>(std::hash<std::string>{}(value))); break;
            case 1: {
                double d = 0;
                // Copies up to eight bytes and leaves the rest zero, so short values work and
                // alignment does not matter.
                std::memcpy(&d, value.data(), std::min(value.size(), sizeof d));
                sqlite3_bind_double(insert, 2, d);
                break;
            }
            case 2: sqlite3_bind_text(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
            case 3: sqlite3_bind_blob(insert, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT); break;
            default: sqlite3_bind_null(insert, 2); break;
        }
        sqlite3_step(insert);
        // The statement must be reset before it can be bound again for the next row.
        sqlite3_reset(insert);
    }
    // Finalized before closing, because sqlite3_close refuses to close a connection with a live
    // statement.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = plfuzz::scratchDir() / "store";
    // Each input starts from an empty folder, so a result does not depend on earlier inputs.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    writeRows(dir / "prefs.sqlite", data, size);
    if (!pl::Prefs::open(dir)) return 0;
    for (const pl::Prefs::Entry& e : pl::Prefs::all()) {
        (void)pl::Prefs::getInt(e.key);
        (void)pl::Prefs::getFloat(e.key);
        (void)pl::Prefs::getString(e.key);
    }
    // Releases the store before the next input deletes and rebuilds its folder.
    pl::Prefs::close();
    return 0;
}
