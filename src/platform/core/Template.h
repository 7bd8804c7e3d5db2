#pragma once
// Templates ("prefabs", resources by path): descriptions that build a fresh object tree on each
// instantiation. A JSON description names objects by local id; references inside it resolve to the
// new objects of that instantiation.
//
// {"name": "Door", "id": "door", "active": true, "tag": "Door", "layer": 0,
//  "position": [0, 0, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
//  "components": [{"type": "Swing", "hinge": "#hinge", "angle": 90}],
//  "children": [{"name": "Hinge", "id": "hinge"}]}
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/json/SettingsReader.h"

namespace pl {

class TemplateFields;

struct InstantiateResult {
    GameObject* object = nullptr;
    std::string error;  ///< "<JSON path>: <what was expected>" when object is null
    explicit operator bool() const { return object != nullptr; }
};

class Templates {
public:
    using Json = nlohmann::ordered_json;
    /// Adds a component of a registered type from its description.
    using ComponentLoader = std::function<void(GameObject&, TemplateFields&)>;
    /// Builds a whole tree in code under parent and returns its root.
    using Builder = std::function<GameObject&(Transform* parent)>;

    static void registerComponent(std::string type, ComponentLoader load);
    static void registerDescription(std::string name, Json description);
    static void registerBuilder(std::string name, Builder build);
    static bool has(std::string_view name);

    /// Builds a registered template (builder or description) by name or resource path.
    static InstantiateResult instantiate(std::string_view name, Transform* parent = nullptr);
    /// Builds a tree from a description; objects wake only once the whole tree and its references exist.
    static InstantiateResult instantiateDescription(const Json& description, Transform* parent = nullptr);
};

/// The fields of one component's description, with typed reads (the settings reader's checks) that
/// record the first mismatch.
class TemplateFields {
public:
    using Json = nlohmann::ordered_json;
    TemplateFields(const Json& value, std::string path) : value_(value), path_(std::move(path)) {}

    bool has(std::string_view key);
    /// Any field type of the settings reader, with its checks; `def` when absent or on a mismatch.
    template <class T>
    T get(std::string_view key, T def) {
        asked(key);
        if (JsonResult r = Settings::readKey(value_, key, def, path_); !r) fail(std::move(r.message));
        return def;
    }
    float number(std::string_view key, float def);
    int integer(std::string_view key, int def);
    bool boolean(std::string_view key, bool def);
    std::string string(std::string_view key, std::string_view def = "");
    glm::vec3 vec3(std::string_view key, const glm::vec3& def);
    const std::string& path() const { return path_; }

    /// "#id" names an object of this template; filled once the tree is built.
    template <class T>
    void ref(std::string_view key, Ref<T>& out) {
        std::string id = targetId(key);
        if (id.empty()) return;
        pending_.push_back({std::move(id), path_ + "." + std::string(key), [&out](GameObject& target) {
                                if constexpr (std::is_same_v<T, GameObject>)
                                    out = Ref<T>(&target);
                                else if constexpr (std::is_same_v<T, Transform>)
                                    out = Ref<T>(&target.transform());
                                else
                                    out = Ref<T>(target.getComponent<T>());
                                return static_cast<bool>(out);
                            }});
    }
    /// Records a problem; the instantiation then fails with it.
    void fail(std::string message);
    /// Fails on a key of the description that no read asked for. Called after the component's loader.
    void finish();
    const std::string& error() const { return error_; }

    struct Pending {
        std::string id;
        std::string path;
        std::function<bool(GameObject&)> bind;
    };
    std::vector<Pending>& pending() { return pending_; }

private:
    void asked(std::string_view key);
    std::string targetId(std::string_view key);
    const Json& value_;
    std::string path_;
    std::string error_;
    std::vector<Pending> pending_;
    std::vector<std::string> asked_;  ///< keys the loader read, in order
};

}  // namespace pl
