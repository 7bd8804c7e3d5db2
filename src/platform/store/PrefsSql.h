#pragma once
// SQLite pieces of the store: a statement that finalizes itself, and how one value is kept in a row of the
// prefs table (which rows are ours to load).
#include <map>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace pl::prefs {

class Statement {
public:
    /// get() is null when `sql` does not compile; sqlite3_errmsg(db) says why.
    Statement(sqlite3* db, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

using Value = std::variant<int, float, std::string>;  // index order matches Prefs::Entry::Type
using ValueMap = std::map<std::string, Value, std::less<>>;

/// Binds `value` to the statement's parameter `index`.
void bindValue(sqlite3_stmt* st, int index, const Value& value);
/// The key and value of the current row, or nothing when the row is not one this store writes: a key
/// that is not text, a NULL value, a blob, an integer beyond 32 bits, a real beyond the float range.
std::optional<std::pair<std::string, Value>> readRow(sqlite3_stmt* st);

}  // namespace pl::prefs
