#include "platform/core/Template.h"

#include <map>
#include <variant>

#include "platform/core/Reset.h"

namespace pl {
namespace {
using Json = Templates::Json;

std::map<std::string, Templates::ComponentLoader, std::less<>>& loaders() {
    static std::map<std::string, Templates::ComponentLoader, std::less<>> m;
    return m;
}
std::map<std::string, std::variant<Json, Templates::Builder>, std::less<>>& named() {
    static std::map<std::string, std::variant<Json, Templates::Builder>, std::less<>> m;
    return m;
}

std::string typeName(const Json& v) { return v.type_name(); }

bool readVec3(const Json& v, glm::vec3& out) {
    if (!v.is_array() || v.size() != 3) return false;
    for (int i = 0; i < 3; ++i) {
        if (!v[i].is_number()) return false;
        out[i] = v[i].get<float>();
    }
    return true;
}

struct Build {
    std::map<std::string, GameObject*, std::less<>> ids;
    std::vector<TemplateFields::Pending> pending;
    std::string error;
};

bool buildObject(const Json& d, const std::string& path, Transform* parent, bool isRoot, Build& b, GameObject*& out) {
    if (!d.is_object()) {
        b.error = path + ": expected an object description, got " + typeName(d);
        return false;
    }
    auto text = [&](const char* key, std::string def) -> std::string {
        if (!d.contains(key)) return def;
        if (!d[key].is_string()) {
            b.error = path + "." + key + ": expected string, got " + typeName(d[key]);
            return def;
        }
        return d[key].get<std::string>();
    };
    const std::string name = text("name", "GameObject");
    bool active = true;
    if (d.contains("active")) {
        if (!d["active"].is_boolean()) {
            b.error = path + ".active: expected boolean, got " + typeName(d["active"]);
            return false;
        }
        active = d["active"].get<bool>();
    }
    // The root starts inactive so nothing wakes before the whole tree and its references exist.
    GameObject& go = (isRoot || !active) ? GameObject::createInactive(name, parent) : GameObject::create(name, parent);
    out = &go;
    go.setTag(text("tag", "Untagged"));
    if (const std::string id = text("id", ""); !id.empty()) b.ids[id] = &go;
    if (!b.error.empty()) return false;
    if (d.contains("layer")) {
        if (!d["layer"].is_number_integer() || d["layer"].get<int>() < 0 || d["layer"].get<int>() > 31) {
            b.error = path + ".layer: expected integer 0-31";
            return false;
        }
        go.setLayer(d["layer"].get<int>());
    }
    for (const char* key : {"position", "rotation", "scale"}) {
        if (!d.contains(key)) continue;
        glm::vec3 v;
        if (!readVec3(d[key], v)) {
            b.error = path + "." + key + ": expected [x, y, z] numbers";
            return false;
        }
        if (key[0] == 'p') go.transform().setLocalPosition(v);
        if (key[0] == 'r') go.transform().setLocalEulerAngles(v);
        if (key[0] == 's') go.transform().setLocalScale(v);
    }
    if (d.contains("components")) {
        const Json& list = d["components"];
        if (!list.is_array()) {
            b.error = path + ".components: expected array, got " + typeName(list);
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string cpath = path + ".components[" + std::to_string(i) + "]";
            const Json& c = list[i];
            if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                b.error = cpath + ".type: expected a component type name";
                return false;
            }
            auto it = loaders().find(c["type"].get<std::string>());
            if (it == loaders().end()) {
                b.error = cpath + ".type: unknown component type \"" + c["type"].get<std::string>() + "\"";
                return false;
            }
            TemplateFields fields(c, cpath);
            it->second(go, fields);
            if (!fields.error().empty()) {
                b.error = fields.error();
                return false;
            }
            for (auto& p : fields.pending()) b.pending.push_back(std::move(p));
        }
    }
    if (d.contains("children")) {
        const Json& list = d["children"];
        if (!list.is_array()) {
            b.error = path + ".children: expected array, got " + typeName(list);
            return false;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            GameObject* child = nullptr;
            if (!buildObject(list[i], path + ".children[" + std::to_string(i) + "]", &go.transform(), false, b, child))
                return false;
        }
    }
    return true;
}
}  // namespace

void Templates::registerComponent(std::string type, ComponentLoader load) { loaders()[std::move(type)] = std::move(load); }
void Templates::registerDescription(std::string name, Json description) { named()[std::move(name)] = std::move(description); }
void Templates::registerBuilder(std::string name, Builder build) { named()[std::move(name)] = std::move(build); }
bool Templates::has(std::string_view name) { return named().find(name) != named().end(); }

InstantiateResult Templates::instantiate(std::string_view name, Transform* parent) {
    auto it = named().find(name);
    if (it == named().end()) return {nullptr, "no template named \"" + std::string(name) + "\""};
    if (auto* build = std::get_if<Builder>(&it->second)) return {&(*build)(parent), {}};
    return instantiateDescription(std::get<Json>(it->second), parent);
}

InstantiateResult Templates::instantiateDescription(const Json& description, Transform* parent) {
    Build b;
    GameObject* root = nullptr;
    const bool built = buildObject(description, "$", parent, true, b, root);
    if (built) {
        for (auto& p : b.pending) {
            auto target = b.ids.find(p.id);
            if (target == b.ids.end()) {
                b.error = p.path + ": no object with id \"" + p.id + "\" in this template";
                break;
            }
            if (!p.bind(*target->second)) {
                b.error = p.path + ": object \"" + p.id + "\" lacks the referenced component";
                break;
            }
        }
    }
    if (!b.error.empty()) {
        if (root) destroyImmediate(root);
        return {nullptr, b.error};
    }
    const bool active = !description.contains("active") || description["active"].get<bool>();
    root->setActive(active);
    return {root, {}};
}

bool TemplateFields::has(std::string_view key) const { return value_.contains(key); }

float TemplateFields::number(std::string_view key, float def) {
    if (!value_.contains(key)) return def;
    const Json& v = value_[std::string(key)];
    if (!v.is_number()) {
        fail(path_ + "." + std::string(key) + ": expected number, got " + typeName(v));
        return def;
    }
    return v.get<float>();
}

int TemplateFields::integer(std::string_view key, int def) {
    if (!value_.contains(key)) return def;
    const Json& v = value_[std::string(key)];
    if (!v.is_number_integer()) {
        fail(path_ + "." + std::string(key) + ": expected integer, got " + typeName(v));
        return def;
    }
    return v.get<int>();
}

bool TemplateFields::boolean(std::string_view key, bool def) {
    if (!value_.contains(key)) return def;
    const Json& v = value_[std::string(key)];
    if (!v.is_boolean()) {
        fail(path_ + "." + std::string(key) + ": expected boolean, got " + typeName(v));
        return def;
    }
    return v.get<bool>();
}

std::string TemplateFields::string(std::string_view key, std::string_view def) {
    if (!value_.contains(key)) return std::string(def);
    const Json& v = value_[std::string(key)];
    if (!v.is_string()) {
        fail(path_ + "." + std::string(key) + ": expected string, got " + typeName(v));
        return std::string(def);
    }
    return v.get<std::string>();
}

glm::vec3 TemplateFields::vec3(std::string_view key, const glm::vec3& def) {
    if (!value_.contains(key)) return def;
    glm::vec3 out;
    if (!readVec3(value_[std::string(key)], out)) {
        fail(path_ + "." + std::string(key) + ": expected [x, y, z] numbers");
        return def;
    }
    return out;
}

std::string TemplateFields::targetId(std::string_view key) {
    if (!value_.contains(key)) return {};
    const Json& v = value_[std::string(key)];
    if (!v.is_string() || v.get<std::string>().size() < 2 || v.get<std::string>()[0] != '#') {
        fail(path_ + "." + std::string(key) + ": expected a reference \"#id\"");
        return {};
    }
    return v.get<std::string>().substr(1);
}

void TemplateFields::fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
}

}  // namespace pl
