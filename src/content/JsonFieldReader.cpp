/*
 * Reads typed fields from one JSON object and keeps the first error. The typed reads go through
 * find(), which notes the key as asked for and answers null once an error exists, so callers can
 * chain reads without checking in between. finish() then compares the object's keys with those
 * noted, and therefore has to come last. The object and the error string are held by reference and
 * must outlive the reader.
 */
#include "content/JsonFieldReader.h"

#include <algorithm>

namespace content {

JsonFieldReader::JsonFieldReader(const pl::Json::Value& object, std::string path, std::string& error)
    : object_(object), path_(std::move(path)), error_(error) {
    // An error that is already set wins, so a nested reader created after a failure doesn't
    // replace the first message.
    if (error_.empty() && !object_.is_object()) error_ = pl::Json::mismatch(path_, "object", object_).message;
}

const pl::Json::Value* JsonFieldReader::find(std::string_view key) {
    if (!error_.empty() || !object_.is_object()) return nullptr;
    // Noted before the lookup, so an optional key that is absent still appears among the known
    // keys that finish() lists.
    read_.emplace_back(key);
    auto it = object_.find(std::string(key));
    return it == object_.end() ? nullptr : &*it;
}

void JsonFieldReader::fail(std::string_view key, std::string_view expected, const pl::Json::Value& got) {
    if (error_.empty()) error_ = pl::Json::mismatch(path_ + "." + std::string(key), expected, got).message;
}

void JsonFieldReader::boolean(std::string_view key, bool& out) {
    const auto* v = find(key);
    if (!v) return;
    if (v->is_boolean())
        out = v->get<bool>();
    else
        fail(key, "boolean", *v);
}

void JsonFieldReader::number(std::string_view key, float& out, float min, float max) {
    const auto* v = find(key);
    if (!v) return;
    // Both bounds are inclusive and compared as double, before the value is narrowed. A minimum of
    // 0.01f is slightly below 0.01 as a double, so a 0.01 in the file passes.
    if (v->is_number() && v->get<double>() >= min && v->get<double>() <= max)
        out = v->get<float>();
    else
        fail(key, "number " + std::to_string(min) + " to " + std::to_string(max), *v);
}

void JsonFieldReader::integer(std::string_view key, int& out, int min, int max) {
    const auto* v = find(key);
    if (!v) return;
    // Compared as long long, so 3000000000 is refused instead of being cut down to an int first.
    if (v->is_number_integer() && v->get<long long>() >= min && v->get<long long>() <= max)
        out = v->get<int>();
    else
        fail(key, "integer " + std::to_string(min) + " to " + std::to_string(max), *v);
}

void JsonFieldReader::string(std::string_view key, std::string& out) {
    const auto* v = find(key);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        fail(key, "string", *v);
}

void JsonFieldReader::choice(std::string_view key, int& out, const std::vector<std::string_view>& choices) {
    const auto* v = find(key);
    if (!v) return;
    if (v->is_string()) {
        const auto it = std::find(choices.begin(), choices.end(), v->get_ref<const std::string&>());
        if (it != choices.end()) {
            out = static_cast<int>(it - choices.begin());
            return;
        }
    }
    // Reached by a non-string as well as by an unknown string; out is unchanged in both cases.
    // With the choices "car" and "train" the text is: one of "car", "train".
    std::string expected = "one of";
    for (size_t i = 0; i < choices.size(); ++i) expected += (i ? ", \"" : " \"") + std::string(choices[i]) + "\"";
    fail(key, expected, *v);
}

bool JsonFieldReader::readVec3(const pl::Json::Value& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        // Components are stored as they are checked, so a failure at the second one has already
        // changed out.x.
        out[i] = v[i].get<float>();
    }
    return true;
}

void JsonFieldReader::vec3(std::string_view key, glm::vec3& out) {
    const auto* v = find(key);
    if (v && !readVec3(*v, out)) fail(key, "[x, y, z] numbers", *v);
}

void JsonFieldReader::color(std::string_view key, glm::vec4& out) {
    const auto* v = find(key);
    if (!v) return;
    const bool ok = v->is_array() && (v->size() == 3 || v->size() == 4) &&
                    std::all_of(v->begin(), v->end(), [](const pl::Json::Value& c) {
                        return c.is_number() && c.get<double>() >= 0 && c.get<double>() <= 1;
                    });
    if (!ok) {
        fail(key, "[r, g, b] or [r, g, b, a] numbers 0 to 1", *v);
        return;
    }
    // Starts at 1 so that three numbers give an opaque colour: [1, 0.5, 0] becomes (1, 0.5, 0, 1),
    // even if the default in out had an alpha of 0.
    glm::vec4 c{1};
    for (size_t i = 0; i < v->size(); ++i) c[static_cast<int>(i)] = (*v)[i].get<float>();
    out = c;
}

const pl::Json::Value* JsonFieldReader::child(std::string_view key, std::string& childPath) {
    // Set even when the key is absent, so the caller can name the path in its own message.
    childPath = path_ + "." + std::string(key);
    return find(key);
}

void JsonFieldReader::finish() {
    if (!error_.empty() || !object_.is_object()) return;
    for (const auto& [key, value] : object_.items())
        if (std::find(read_.begin(), read_.end(), key) == read_.end()) {
            std::string known;
            for (const auto& k : read_) known += (known.empty() ? "" : ", ") + k;
            error_ = path_ + "." + key + ": unknown key, expected one of " + known;
            return;
        }
}

}  // namespace content
