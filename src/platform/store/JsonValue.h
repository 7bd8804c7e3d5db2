#pragma once
// A parsed JSON document and the outcome of reading one. Nothing here throws. Only declarations: the
// JSON library itself is for the files that build or read values (Json.h, SettingsReader.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/store/BoundedFile.h"

namespace pl {

/// Outcome of reading JSON. `message` says where and what: "$.inner.count: expected integer, got string".
struct JsonResult {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
    static JsonResult failure(std::string message) { return {false, std::move(message)}; }
};

namespace Json {

/// A parsed document; objects keep their keys in the order read or inserted.
using Value = nlohmann::ordered_json;

/// Deepest nesting of arrays and objects a text may have; deeper texts fail before any value is built
/// (copying, printing and freeing a value recurse once per level).
inline constexpr int kMaxDepth = 64;

/// Parses text into `out`; on failure `out` is untouched and the message gives line and column.
JsonResult parse(std::string_view text, Value& out);
/// Reads (within `rules`, see BoundedFile.h) and parses a file; failure messages begin with the file's path.
JsonResult parseFile(const std::filesystem::path& file, Value& out, const FileRules& rules = {});

/// `text` for a message, cut to its first few dozen characters when longer (abc... (N bytes)), so a huge
/// value never makes a huge line.
std::string shortened(std::string_view text);
/// The same in quotes ("abc" or "abc..." (N bytes)).
std::string quoted(std::string_view text);

/// For hand-written loaders: the failure "<path>: expected <expected>, got <what value is>".
JsonResult mismatch(std::string_view path, std::string_view expected, const Value& got);

}  // namespace Json
}  // namespace pl
