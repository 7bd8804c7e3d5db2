#pragma once
// Typed reads of a JSON object for hand-written loaders: each read checks the type, records the first
// mismatch with its JSON path, and an object's keys that were never read are reported as unknown.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/store/Json.h"

namespace content {

class JsonFieldReader {
public:
    /// Reads the object at `path`; a value that is not an object fails at once.
    JsonFieldReader(const pl::Json::Value& object, std::string path, std::string& error);

    void boolean(std::string_view key, bool& out);
    void number(std::string_view key, float& out, float min, float max);
    void integer(std::string_view key, int& out, int min, int max);
    void string(std::string_view key, std::string& out);
    /// One of `choices`; out is the chosen index.
    void choice(std::string_view key, int& out, const std::vector<std::string_view>& choices);
    void vec3(std::string_view key, glm::vec3& out);
    /// [r, g, b] or [r, g, b, a], each 0..1.
    void color(std::string_view key, glm::vec4& out);
    /// The value itself and its path, for nested objects and arrays; null when absent.
    const pl::Json::Value* child(std::string_view key, std::string& childPath);
    /// Calls item(element, elementPath) for each element of the array at key, stopping at the first error.
    template <class Item>
    void array(std::string_view key, Item item) {
        std::string at;
        const pl::Json::Value* v = child(key, at);
        if (!v || !error_.empty()) return;
        if (!v->is_array()) {
            error_ = pl::Json::mismatch(at, "array", *v).message;
            return;
        }
        for (size_t i = 0; i < v->size() && error_.empty(); ++i) item((*v)[i], at + "[" + std::to_string(i) + "]");
    }
    /// Fails on keys not read so far. Call after all reads.
    void finish();

    static bool readVec3(const pl::Json::Value& v, glm::vec3& out);
    std::string& error() { return error_; }
    const std::string& path() const { return path_; }

private:
    const pl::Json::Value* find(std::string_view key);
    void fail(std::string_view key, std::string_view expected, const pl::Json::Value& got);

    const pl::Json::Value& object_;
    std::string path_;
    std::string& error_;
    std::vector<std::string> read_;
};

}  // namespace content
