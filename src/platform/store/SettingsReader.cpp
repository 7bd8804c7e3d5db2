/*
 * Supplies the non-template half of the JSON settings reader: the wording of expected values and
 * the number checks that the header's templates call field by field. Failures return as a
 * JsonResult that names the path. The float and colour readers assign their output only after the
 * checks pass, so a failed call leaves it unchanged.
 */
#include "platform/store/SettingsReader.h"

#include <charconv>
#include <cmath>

namespace pl::Settings {

bool OneOf::contains(std::string_view text) const {
    for (std::string_view choice : choices)
        if (choice == text) return true;
    return false;
}

std::string OneOf::text() const {
    std::string text = "one of";
    for (size_t i = 0; i < choices.size(); ++i) text += (i ? ", \"" : " \"") + std::string(choices[i]) + "\"";
    return text;
}

JsonResult unknownKey(const std::string& path, const std::string& key, const std::vector<std::string_view>& known) {
    std::string names;
    for (std::string_view name : known) names += (names.empty() ? "" : ", ") + std::string(name);
    return JsonResult::failure(path + "." + Json::shortened(key) + ": unknown key, expected one of " + names);
}

namespace detail {
namespace {

// Shortest form, so bounds read as written: 0, 0.5, 180.
std::string shortest(double d) {
    // The shortest form of a double needs at most 24 characters, so the conversion cannot run out
    // of room and its error code is not checked.
    char buf[32];
    return std::string(buf, std::to_chars(buf, buf + sizeof buf, d).ptr);
}

}  // namespace

JsonResult integerOutOfRange(std::string_view path, std::string_view range, const Json::Value& got) {
    return Json::mismatch(path, "integer from " + std::string(range), got);
}

bool isWholeNumber(double d) {
    constexpr double kExact = 9007199254740992.0;  // 2^53: beyond it doubles skip integers
    // 3.0 passes and 2.5 does not. The bound also keeps readInteger's cast to int64_t defined.
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= kExact;
}

JsonResult readFloat(const Json::Value& j, const std::string& path, float& out) {
    if (!j.is_number()) return Json::mismatch(path, "number", j);
    const double d = j.get<double>();
    // Halfway between FLT_MAX and 2^128: anything below rounds to a finite float ("3.4028235e+38" does).
    constexpr double kLimit = 0x1.ffffffp127;
    // Compared as a double before narrowing; the limit itself is refused because the tie rounds to
    // infinity.
    if (std::fabs(d) >= kLimit) return Json::mismatch(path, "number in float range", j);
    out = static_cast<float>(d);
    return {};
}

std::string rangeText(std::string_view kind, const Range& range) {
    // The kind may come from vecText, giving "[x, y] numbers 0 to 1".
    return std::string(kind) + " " + shortest(range.min) + " to " + shortest(range.max);
}

std::string vecText(int size) {
    static constexpr std::string_view kAxes[] = {"x", "y", "z", "w"};
    std::string text = "[";
    for (int i = 0; i < size; ++i) text += (i ? ", " : "") + std::string(kAxes[i]);
    return text + "] numbers";
}

JsonResult readRgba(const Json::Value& j, const std::string& path, glm::vec4& out) {
    // Starting from ones leaves alpha at 1 when the array has three elements.
    glm::vec4 color{1};
    const bool sized = j.is_array() && (j.size() == 3 || j.size() == 4);
    for (size_t i = 0; sized && i < j.size(); ++i) {
        if (!j[i].is_number() || j[i].get<double>() < 0 || j[i].get<double>() > 1)
            return Json::mismatch(path, "[r, g, b] or [r, g, b, a] numbers 0 to 1", j);
        color[static_cast<int>(i)] = j[i].get<float>();
    }
    if (!sized) return Json::mismatch(path, "[r, g, b] or [r, g, b, a] numbers 0 to 1", j);
    out = color;
    return {};
}

}  // namespace detail
}  // namespace pl::Settings
