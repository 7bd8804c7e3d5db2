#pragma once
// JSON for data records and files, on nlohmann::ordered_json. Nothing here throws.
//
// A record lists its fields once, in the order they are written:
//     template <class V> void fields(V& v) { v("UseLogs", useLogs); v("count", count); v("inner", inner); }
// write() calls fields() on a const record through const_cast; its visitor only reads the fields.
// Field types: bool, integers, enums (as their integer), float, double, std::string, std::vector<T>,
// std::map<std::string, T> and nested records. NaN and infinities are written as null (JSON has neither).
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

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

/// Parses text into `out`; on failure `out` is untouched and the message gives line and column.
JsonResult parse(std::string_view text, Value& out);
/// Reads and parses a file; failure messages begin with the file's path.
JsonResult parseFile(const std::filesystem::path& file, Value& out);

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

/// For hand-written loaders: the failure "<path>: expected <expected>, got <what value is>".
JsonResult mismatch(std::string_view path, std::string_view expected, const Value& got);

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

struct AnyVisitor {
    template <class F>
    void operator()(std::string_view, F&) {}
};
template <class T>
concept Record = requires(T& t, AnyVisitor& v) { t.fields(v); };

template <class>
inline constexpr bool kUnsupported = false;

/// The shortest decimal that reads back as the same float, so 0.1f is written "0.1".
Value floatValue(float f);
JsonResult integerOutOfRange(std::string_view path, std::string_view range, const Value& got);
bool isWholeNumber(double d);  // finite, no fraction, exactly representable as int64_t
JsonResult readFloat(const Value& j, const std::string& path, float& out);

struct Writer {
    Value& out;
    template <class F>
    void operator()(std::string_view name, const F& field) {
        out[std::string(name)] = toValue(field);
    }
};

template <class T>
JsonResult readInto(const Value& j, T& out, const std::string& path);

struct Reader {
    const Value& in;
    const std::string& path;
    JsonResult result;
    template <class F>
    void operator()(std::string_view name, F& field) {
        if (!result) return;
        auto it = in.find(std::string(name));
        if (it != in.end()) result = readInto(*it, field, path + "." + std::string(name));
    }
};

template <class T>
JsonResult readInteger(const Value& j, const std::string& path, T& out) {
    if (!j.is_number()) return mismatch(path, "integer", j);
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
        if (!isWholeNumber(d)) return mismatch(path, "integer", j);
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

template <class T>
JsonResult readInto(const Value& j, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) return mismatch(path, "boolean", j);
        out = j.get<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (JsonResult r = readInteger(j, path, raw); !r) return r;
        out = static_cast<T>(raw);
    } else if constexpr (std::is_integral_v<T>) {
        return readInteger(j, path, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return readFloat(j, path, out);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!j.is_number()) return mismatch(path, "number", j);
        out = j.get<double>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) return mismatch(path, "string", j);
        out = j.get_ref<const std::string&>();
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array()) return mismatch(path, "array", j);
        T items;
        items.reserve(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            if (JsonResult r = readInto(j[i], item, path + "[" + std::to_string(i) + "]"); !r) return r;
            items.push_back(std::move(item));
        }
        out = std::move(items);
    } else if constexpr (IsStringMap<T>::value) {
        if (!j.is_object()) return mismatch(path, "object", j);
        T items;
        for (const auto& [key, value] : j.items()) {
            typename T::mapped_type item{};
            if (JsonResult r = readInto(value, item, path + "." + key); !r) return r;
            items.emplace(key, std::move(item));
        }
        out = std::move(items);
    } else if constexpr (Record<T>) {
        if (!j.is_object()) return mismatch(path, "object", j);
        Reader reader{j, path, {}};
        out.fields(reader);
        return reader.result;
    } else {
        static_assert(kUnsupported<T>, "pl::Json: unsupported field type");
    }
    return {};
}

}  // namespace detail

template <class T>
Value toValue(const T& record) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> || std::is_same_v<T, std::string>) {
        return Value(record);
    } else if constexpr (std::is_enum_v<T>) {
        return toValue(static_cast<std::underlying_type_t<T>>(record));
    } else if constexpr (std::is_integral_v<T>) {
        // Widened so char-sized integers are numbers, not characters.
        return Value(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(record));
    } else if constexpr (std::is_same_v<T, float>) {
        return detail::floatValue(record);
    } else if constexpr (detail::IsVector<T>::value) {
        Value items = Value::array();
        for (const auto& item : record) items.push_back(toValue(item));
        return items;
    } else if constexpr (detail::IsStringMap<T>::value) {
        Value items = Value::object();
        for (const auto& [key, item] : record) items[key] = toValue(item);
        return items;
    } else if constexpr (detail::Record<T>) {
        Value fields = Value::object();
        detail::Writer writer{fields};
        const_cast<T&>(record).fields(writer);
        return fields;
    } else {
        static_assert(detail::kUnsupported<T>, "pl::Json: unsupported field type");
    }
}

template <class T>
std::string write(const T& record) {
    return toValue(record).dump(-1, ' ', false, Value::error_handler_t::replace);
}

template <class T>
JsonResult fromValue(const Value& value, T& record, std::string_view path) {
    T copy = record;
    JsonResult result = detail::readInto(value, copy, std::string(path));
    if (result) record = std::move(copy);
    return result;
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

}  // namespace Json
}  // namespace pl
