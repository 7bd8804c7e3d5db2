#pragma once
// The one reader of JSON descriptions into plain settings structs with defaults. A struct lists its
// fields once; a field may carry a constraint:
//     template <class V> void fields(V& v) {
//         v("fieldOfView", fieldOfView, pl::Settings::Range{1, 179});
//         v("shape", shape, kShapeNames);   // a pl::Settings::Names<Shape>: the enum by name
//         v("position", position);          // glm::vec2/vec3/vec4 as [x, y, z] arrays
//         v("parts", parts);                // nested structs, std::vector, std::map<std::string, T>
//         v("rig", rig, pl::Settings::OneOf{{"humanoid"}});  // a string from a fixed set
//         v("skin", skin, pl::Settings::Rgba{});
//         v("clip", clip, readClip);        // a reader of its own: JsonResult(value, field, path)
//         v("extra", extra);                // a pl::Json::Value field takes any JSON as it is
//     }
// Field types: bool, integers, enums (by name with Names, else as their integer), float, double,
// std::string, glm::vec2/3/4, pl::Json::Value, vectors, string maps and nested structs. A constraint on
// a vector, map or glm vector applies to each element.
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/store/JsonValue.h"
#include "platform/store/SettingsFields.h"

namespace pl::Settings {

namespace detail {
struct NoConstraint {};
}  // namespace detail

/// Strict: unknown keys are rejected, types, ranges and names checked, missing keys keep their values.
/// On failure `out` is untouched and the message is "<path>: expected <what>, got <found>".
template <class T>
JsonResult read(const Json::Value& value, T& out, std::string_view path = "$");
/// One value under a constraint (a Range, Names, ...), for loaders that take values one at a time.
template <class T, class C>
JsonResult read(const Json::Value& value, T& out, std::string_view path, const C& constraint);
/// The same from a file, read within `rules`; failure messages begin with "<file>: ".
template <class T>
JsonResult readFile(const std::filesystem::path& file, T& out, const FileRules& rules = {});
/// Lenient, for records from remote configuration or the store: other keys are ignored, and a missing or
/// mistyped field keeps its value while the others are read. Returns one line per field it could not read.
template <class T>
std::vector<std::string> readLenient(const Json::Value& value, T& out, std::string_view path = "$");
/// The same from a text record; `problems` gets one line per field it could not read, or one for a text
/// that is not a JSON object. False, with `out` untouched, when the text names fields of the record and
/// none of them could be read.
template <class T>
bool readLenientText(std::string_view text, T& out, std::vector<std::string>& problems);
/// One key of an object, for loaders that take keys one at a time: an absent key keeps `out`, and so
/// does a failure, whose message names "<path>.<key>".
template <class T, class C = detail::NoConstraint>
JsonResult readKey(const Json::Value& object, std::string_view key, T& out, std::string_view path,
                   const C& constraint = {});
/// The failure "<path>.<key>: unknown key, expected one of <known>".
JsonResult unknownKey(const std::string& path, const std::string& key, const std::vector<std::string_view>& known);
/// The keys a settings struct reads, in the order it lists them.
template <class T>
std::vector<std::string_view> fieldNames();

// ---- implementation ----------------------------------------------------------------------------------

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class T, class C, class A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

template <class T>
struct IsGlmVec : std::false_type {};
template <glm::length_t N, glm::qualifier Q>
struct IsGlmVec<glm::vec<N, float, Q>> : std::true_type {};

template <class T>
struct IsNames : std::false_type {};
template <class E>
struct IsNames<Names<E>> : std::true_type {};

struct AnyVisitor {
    template <class F, class... C>
    void operator()(std::string_view, F&, const C&...) {}
};
struct NameLister {
    std::vector<std::string_view> names;
    template <class F, class... C>
    void operator()(std::string_view name, F&, const C&...) {
        names.push_back(name);
    }
};
template <class T>
concept Record = requires(T& t, AnyVisitor& v) {
    t.fields(v);
};

template <class>
inline constexpr bool kUnsupported = false;

enum class UnknownKeys { Reject, Ignore };

struct Rules {
    UnknownKeys unknown = UnknownKeys::Reject;
    std::vector<std::string>* problems = nullptr;  ///< set in lenient mode: failures are collected here
};

JsonResult integerOutOfRange(std::string_view path, std::string_view range, const Json::Value& got);
bool isWholeNumber(double d);  // finite, no fraction, exactly representable as int64_t
JsonResult readFloat(const Json::Value& j, const std::string& path, float& out);
/// "<kind> <min> to <max>": "integer 0 to 31", "number 0 to 1".
std::string rangeText(std::string_view kind, const Range& range);
/// "[x, y, z] numbers" for a glm vector of `size` components.
std::string vecText(int size);
JsonResult readRgba(const Json::Value& j, const std::string& path, glm::vec4& out);

template <class T, class C>
JsonResult readField(const Json::Value& j, T& out, const std::string& path, const C& constraint, const Rules& rules);

struct RecordReader {
    const Json::Value& in;
    const std::string& path;
    const Rules& rules;
    JsonResult result;
    std::vector<std::string_view> known;

    template <class F, class C = NoConstraint>
    void operator()(std::string_view name, F& field, const C& constraint = {}) {
        if (!result) return;
        known.push_back(name);
        auto it = in.find(std::string(name));
        if (it == in.end()) return;
        const std::string at = path + "." + std::string(name);
        if (!rules.problems) {
            result = readField(*it, field, at, constraint, rules);
            return;
        }
        F copy = field;
        if (JsonResult r = readField(*it, copy, at, constraint, rules); r)
            field = std::move(copy);
        else
            rules.problems->push_back(std::move(r.message));
    }
};

template <class T>
JsonResult readInteger(const Json::Value& j, const std::string& path, T& out) {
    if (!j.is_number()) return Json::mismatch(path, "integer", j);
    if (j.is_number_unsigned()) {
        if (const auto v = j.get<std::uint64_t>(); std::in_range<T>(v)) {
            out = static_cast<T>(v);
            return {};
        }
    } else if (j.is_number_integer()) {
        if (const auto v = j.get<std::int64_t>(); std::in_range<T>(v)) {
            out = static_cast<T>(v);
            return {};
        }
    } else {
        const double d = j.get<double>();
        if (!isWholeNumber(d)) return Json::mismatch(path, "integer", j);
        if (const auto v = static_cast<std::int64_t>(d); std::in_range<T>(v)) {
            out = static_cast<T>(v);
            return {};
        }
    }
    using Wide = std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>;
    return integerOutOfRange(path,
                             std::to_string(static_cast<Wide>(std::numeric_limits<T>::min())) + " to " +
                                 std::to_string(static_cast<Wide>(std::numeric_limits<T>::max())),
                             j);
}

// Numbers: the type's own checks, then the range if one is given.
template <class T, class C>
JsonResult readNumber(const Json::Value& j, T& out, const std::string& path, const C& constraint) {
    constexpr bool kRanged = std::is_same_v<C, Range>;
    T value{};
    JsonResult r;
    if constexpr (std::is_integral_v<T>) {
        r = readInteger(j, path, value);
    } else if constexpr (std::is_same_v<T, float>) {
        r = readFloat(j, path, value);
    } else {
        if (!j.is_number()) return Json::mismatch(path, "number", j);
        value = j.get<double>();
    }
    if constexpr (kRanged) {
        const bool inRange =
            r && static_cast<double>(value) >= constraint.min && static_cast<double>(value) <= constraint.max;
        if (!inRange)
            return Json::mismatch(path, rangeText(std::is_integral_v<T> ? "integer" : "number", constraint), j);
    } else {
        static_assert(std::is_same_v<C, NoConstraint>, "pl::Settings: a number takes a Range");
        if (!r) return r;
    }
    out = value;
    return {};
}

template <class T, class C>
JsonResult readGlmVec(const Json::Value& j, T& out, const std::string& path, const C& constraint) {
    constexpr int kSize = T::length();
    auto expected = [&] {
        if constexpr (std::is_same_v<C, Range>) return rangeText(vecText(kSize), constraint);
        return vecText(kSize);
    };
    if (!j.is_array() || j.size() != kSize) return Json::mismatch(path, expected(), j);
    T value{};
    for (int i = 0; i < kSize; ++i)
        if (!readNumber(j[static_cast<size_t>(i)], value[i], path, constraint))
            return Json::mismatch(path, expected(), j);
    out = value;
    return {};
}

template <class T, class C>
JsonResult readField(const Json::Value& j, T& out, const std::string& path, const C& constraint, const Rules& rules) {
    if constexpr (std::is_invocable_r_v<JsonResult, const C&, const Json::Value&, T&, const std::string&>) {
        return constraint(j, out, path);
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return Json::mismatch(path, "boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T> && std::is_same_v<C, Names<T>>) {
        const std::optional<T> value =
            j.is_string() ? constraint.valueOf(j.get_ref<const std::string&>()) : std::nullopt;
        if (!value) return Json::mismatch(path, constraint.choices(), j);
        out = *value;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (JsonResult r = readInteger(j, path, raw); !r) return r;
        out = static_cast<T>(raw);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return readNumber(j, out, path, constraint);
    } else if constexpr (std::is_same_v<T, std::string> && std::is_same_v<C, OneOf>) {
        if (!j.is_string() || !constraint.contains(j.get_ref<const std::string&>()))
            return Json::mismatch(path, constraint.text(), j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return Json::mismatch(path, "string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (std::is_same_v<T, glm::vec4> && std::is_same_v<C, Rgba>) {
        return readRgba(j, path, out);
    } else if constexpr (IsGlmVec<T>::value) {
        return readGlmVec(j, out, path, constraint);
    } else if constexpr (std::is_same_v<T, Json::Value>) {
        out = j;
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return Json::mismatch(path, "array", j);
        T items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            if (JsonResult r = readField(j[i], item, path + "[" + std::to_string(i) + "]", constraint, rules); !r)
                return r;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return Json::mismatch(path, "object", j);
        T items;
        for (const auto& [key, value] : j.items()) {
            typename T::mapped_type item{};
            if (JsonResult r = readField(value, item, path + "." + key, constraint, rules); !r) return r;
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
    } else if constexpr (Record<T>) {
        static_assert(std::is_same_v<C, NoConstraint>, "pl::Settings: a nested struct takes no constraint");
        if (!j.is_object()) return Json::mismatch(path, "object", j);
        RecordReader reader{j, path, rules, {}, {}};
        out.fields(reader);
        if (reader.result && rules.unknown == UnknownKeys::Reject)
            for (const auto& [key, value] : j.items()) {
                bool isKnown = false;
                for (std::string_view name : reader.known) isKnown = isKnown || name == key;
                if (!isKnown) return unknownKey(path, key, reader.known);
            }
        return reader.result;
    } else {
        static_assert(kUnsupported<T>, "pl::Settings: unsupported field type");
    }
    return {};
}

/// Reads into a copy so a failure leaves `out` as it was.
template <class T>
JsonResult readValue(const Json::Value& value, T& out, std::string_view path, const Rules& rules) {
    T copy = out;
    JsonResult result = readField(value, copy, std::string(path), NoConstraint{}, rules);
    if (result) out = std::move(copy);
    return result;
}

}  // namespace detail

template <class T>
JsonResult read(const Json::Value& value, T& out, std::string_view path) {
    return detail::readValue(value, out, path, {});
}

template <class T, class C>
JsonResult read(const Json::Value& value, T& out, std::string_view path, const C& constraint) {
    T copy = out;
    JsonResult result = detail::readField(value, copy, std::string(path), constraint, {});
    if (result) out = std::move(copy);
    return result;
}

template <class T>
JsonResult readFile(const std::filesystem::path& file, T& out, const FileRules& rules) {
    Json::Value value;
    if (JsonResult r = Json::parseFile(file, value, rules); !r) return r;
    JsonResult result = read(value, out);
    if (!result) result.message = file.string() + ": " + result.message;
    return result;
}

template <class T>
std::vector<std::string> readLenient(const Json::Value& value, T& out, std::string_view path) {
    std::vector<std::string> problems;
    if (JsonResult r = detail::readValue(value, out, path, {detail::UnknownKeys::Ignore, &problems}); !r)
        problems.push_back(std::move(r.message));
    return problems;
}

template <class T>
bool readLenientText(std::string_view text, T& out, std::vector<std::string>& problems) {
    Json::Value value;
    if (JsonResult r = Json::parse(text, value); !r) {
        problems = {std::move(r.message)};
        return false;
    }
    T copy = out;
    problems = readLenient(value, copy);
    if (!value.is_object()) return false;
    size_t named = 0;
    for (std::string_view name : fieldNames<T>()) named += value.contains(name) ? 1 : 0;
    if (named > 0 && problems.size() >= named) return false;
    out = std::move(copy);
    return true;
}

template <class T, class C>
JsonResult readKey(const Json::Value& object, std::string_view key, T& out, std::string_view path,
                   const C& constraint) {
    if (!object.is_object()) return Json::mismatch(path, "object", object);
    const auto it = object.find(std::string(key));
    if (it == object.end()) return {};
    return read(*it, out, std::string(path) + "." + std::string(key), constraint);
}

template <class T>
std::vector<std::string_view> fieldNames() {
    T record{};
    detail::NameLister lister;
    record.fields(lister);
    return lister.names;
}

}  // namespace pl::Settings
