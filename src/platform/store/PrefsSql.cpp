/*
 * Converts between the values held in memory and SQLite's column types, in both directions.
 * Reading is strict: a row whose key is not text, or whose value has no exact place among the
 * stored types, yields nothing, and the loader counts it as skipped. Whatever bindValue writes,
 * readRow has to accept again, so the two must change together.
 */
#include "platform/store/PrefsSql.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace pl::prefs {
namespace {

// SQLite turns a bound NaN into NULL, so a NaN is kept as its four bytes.
constexpr int kFloatBytes = sizeof(float);

// The text is fetched before its length, because that call settles the UTF-8 form the byte count
// refers to. The explicit length keeps embedded NULs.
std::string columnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return {text ? text : "", static_cast<size_t>(sqlite3_column_bytes(st, column))};
}

std::optional<Value> readValue(sqlite3_stmt* st, int column) {
    switch (sqlite3_column_type(st, column)) {
        case SQLITE_INTEGER: {
            const sqlite3_int64 i = sqlite3_column_int64(st, column);
            // 2147483648 is one too many for int, so its row is refused rather than wrapped.
            if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
            return static_cast<int>(i);
        }
        case SQLITE_FLOAT: {
            const double d = sqlite3_column_double(st, column);
            // Infinity passes, as float can hold it; a finite 1e39 does not fit and is refused.
            if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
            return static_cast<float>(d);
        }
        case SQLITE_TEXT: return columnText(st, column);
        case SQLITE_BLOB: {
            if (sqlite3_column_bytes(st, column) != kFloatBytes) return std::nullopt;
            std::uint32_t bits = 0;
            std::memcpy(&bits, sqlite3_column_blob(st, column), kFloatBytes);
            const float f = std::bit_cast<float>(bits);
            // bindValue writes a blob for a NaN alone, so four bytes that decode to 1.0 are not a
            // row of ours.
            if (!std::isnan(f)) return std::nullopt;
            return f;
        }
        default: return std::nullopt;
    }
}

}  // namespace

Statement::Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
Statement::~Statement() { sqlite3_finalize(stmt_); }

void bindValue(sqlite3_stmt* st, int index, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(st, index, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        if (std::isnan(*f)) {
            sqlite3_bind_blob(st, index, f, kFloatBytes, SQLITE_TRANSIENT);
        } else {
            sqlite3_bind_double(st, index, *f);
        }
    } else {
        const auto& text = std::get<std::string>(value);
        // SQLITE_STATIC makes no copy, so `value` must stay alive and unchanged until the
        // statement has run or is rebound.
        sqlite3_bind_text(st, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

std::optional<std::pair<std::string, Value>> readRow(sqlite3_stmt* st) {
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) return std::nullopt;
    std::optional<Value> value = readValue(st, 1);
    if (!value) return std::nullopt;
    return std::pair{columnText(st, 0), std::move(*value)};
}

}  // namespace pl::prefs
