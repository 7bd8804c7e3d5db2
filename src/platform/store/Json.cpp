#include "platform/store/Json.h"

#include <charconv>
#include <cmath>

namespace pl::Json {
namespace {

// What was found, for messages: numbers by value, everything else by kind.
std::string describe(const Value& v) {
    if (v.is_number()) return v.dump();
    return v.type_name();
}

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest reads well on its own.
std::string withoutTag(const char* what) {
    std::string_view text = what;
    if (text.starts_with('[')) {
        if (auto end = text.find("] "); end != std::string_view::npos) text.remove_prefix(end + 2);
    }
    return std::string(text);
}

// Fails at the first bracket that opens level kMaxDepth + 1; brackets inside strings do not count.
JsonResult checkDepth(std::string_view text) {
    int depth = 0;
    size_t line = 1, column = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        ++column;
        if (c == '\n') {
            ++line;
            column = 0;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                return JsonResult::failure("parse error at line " + std::to_string(line) + ", column " +
                                           std::to_string(column) + ": nested deeper than " +
                                           std::to_string(kMaxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return {};
}

}  // namespace

JsonResult parse(std::string_view text, Value& out) {
    if (JsonResult r = checkDepth(text); !r) return r;
    try {
        out = Value::parse(text);
        return {};
    } catch (const Value::exception& e) {
        return JsonResult::failure(withoutTag(e.what()));
    }
}

JsonResult parseFile(const std::filesystem::path& file, Value& out, const FileRules& rules) {
    std::string text;
    if (std::string error = readBoundedFile(file, text, rules); !error.empty()) return JsonResult::failure(error);
    JsonResult result = parse(text, out);
    if (!result) result.message = file.string() + ": " + result.message;
    return result;
}

namespace {
constexpr size_t kShown = 40;

// The first kShown bytes, ending on a whole UTF-8 character.
std::string_view prefix(std::string_view text) {
    size_t cut = kShown;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}
}  // namespace

std::string shortened(std::string_view text) {
    if (text.size() <= kShown) return std::string(text);
    return std::string(prefix(text)) + "... (" + std::to_string(text.size()) + " bytes)";
}

std::string quoted(std::string_view text) {
    if (text.size() <= kShown) return "\"" + std::string(text) + "\"";
    return "\"" + std::string(prefix(text)) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

JsonResult mismatch(std::string_view path, std::string_view expected, const Value& got) {
    return JsonResult::failure(std::string(path) + ": expected " + std::string(expected) + ", got " + describe(got));
}

namespace detail {

Value floatValue(float f) {
    if (!std::isfinite(f)) return Value(f);
    char buf[32];
    const char* end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    // The nearest double to the float's shortest decimal prints as that decimal again (from_chars, unlike
    // strtod, ignores the locale). Rounding twice, decimal to double to float, misses for a few floats such
    // as 7.038531e-26; those are written as the exact double instead.
    double d = 0;
    std::from_chars(buf, end, d);
    return Value(static_cast<float>(d) == f ? d : static_cast<double>(f));
}
}  // namespace detail
}  // namespace pl::Json
