#pragma once
// JSON for data records and files, on nlohmann::ordered_json. Nothing here throws.
//
// A record lists its fields once, in the order they are written (see SettingsReader.h for constraints):
//     template <class V> void fields(V& v) { v("UseLogs", useLogs); v("count", count); v("inner", inner); }
// write() calls fields() on a const record through const_cast; its visitor only reads the fields.
// Field types are the settings reader's; enums with Names are written by name, other enums as their
// integer. NaN and infinities are written as null (JSON has neither).
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/json/JsonValue.h"
#include "platform/json/SettingsReader.h"

namespace pl::Json {

/// Compact JSON text: fields in declaration order, strings escaped, invalid UTF-8 replaced by U+FFFD.
template <class T>
std::string write(const T& record);
/// A record (or any supported field type) as a JSON value.
template <class T>
Value toValue(const T& record);

/// Fills the fields present in `text`: missing keys keep the record's values, unknown keys are ignored.
/// On failure the record is left as it was.
template <class T>
JsonResult read(std::string_view text, T& record);
/// The same from a parsed value (a whole document or part of one); `path` names it in messages.
template <class T>
JsonResult fromValue(const Value& value, T& record, std::string_view path = "$");
/// The same from a file; failure messages begin with the file's path.
template <class T>
JsonResult readFile(const std::filesystem::path& file, T& record);

// ---- implementation ----------------------------------------------------------------------------------

namespace detail {

/// The shortest decimal that reads back as the same float, so 0.1f is written "0.1".
Value floatValue(float f);

template <class T, class C>
Value toValueWith(const T& field, const C& constraint);

struct Writer {
    Value& out;
    template <class F, class C = Settings::detail::NoConstraint>
    void operator()(std::string_view name, const F& field, const C& constraint = {}) {
        out[std::string(name)] = toValueWith(field, constraint);
    }
};

// Names reach the enums inside vectors and maps; other constraints only matter when reading.
template <class T, class C>
Value toValueWith(const T& field, const C& constraint) {
    if constexpr (std::is_enum_v<T> && std::is_same_v<C, Settings::Names<T>>) {
        return Value(std::string(constraint.nameOf(field)));
    } else if constexpr (Settings::detail::IsNames<C>::value && Settings::detail::IsVector<T>::value) {
        Value items = Value::array();
        for (const auto& item : field) items.push_back(toValueWith(item, constraint));
        return items;
    } else if constexpr (Settings::detail::IsNames<C>::value && Settings::detail::IsStringMap<T>::value) {
        Value items = Value::object();
        for (const auto& [key, item] : field) items[key] = toValueWith(item, constraint);
        return items;
    } else {
        return toValue(field);
    }
}

}  // namespace detail

template <class T>
Value toValue(const T& record) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
                  std::is_same_v<T, Value>) {
        return Value(record);
    } else if constexpr (std::is_enum_v<T>) {
        return toValue(static_cast<std::underlying_type_t<T>>(record));
    } else if constexpr (std::is_integral_v<T>) {
        // Widened so char-sized integers are numbers, not characters.
        return Value(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(record));
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::floatValue(record);
    } else if constexpr (Settings::detail::IsGlmVec<T>::value) {
        Value items = Value::array();
        for (int i = 0; i < T::length(); ++i) items.push_back(detail::floatValue(record[i]));
        return items;
    } else if constexpr (Settings::detail::IsVector<T>::value) {
        Value items = Value::array();
        for (const auto& item : record) items.push_back(toValue(item));
        return items;
    } else if constexpr (Settings::detail::IsStringMap<T>::value) {
        Value items = Value::object();
        for (const auto& [key, item] : record) items[key] = toValue(item);
        return items;
    } else if constexpr (Settings::detail::Record<T>) {
        Value fields = Value::object();
        detail::Writer writer{fields};
        const_cast<T&>(record).fields(writer);
        return fields;
    } else {
        static_assert(Settings::detail::kUnsupported<T>, "pl::Json: unsupported field type");
    }
}

template <class T>
std::string write(const T& record) {
    return toValue(record).dump(-1, ' ', false, Value::error_handler_t::replace);
}

template <class T>
JsonResult fromValue(const Value& value, T& record, std::string_view path) {
    return Settings::detail::readValue(value, record, path, {Settings::detail::UnknownKeys::Ignore, nullptr});
}

template <class T>
JsonResult read(std::string_view text, T& record) {
    Value value;
    if (JsonResult r = parse(text, value); !r) return r;
    return fromValue(value, record);
}

template <class T>
JsonResult readFile(const std::filesystem::path& file, T& record) {
    Value value;
    if (JsonResult r = parseFile(file, value); !r) return r;
    JsonResult result = fromValue(value, record);
    if (!result) result.message = file.string() + ": " + result.message;
    return result;
}

}  // namespace pl::Json
