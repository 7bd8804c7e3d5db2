#include "platform/core/Template.h"

#include <map>
#include <variant>

#include "platform/core/Reset.h"
#include "platform/store/SettingsReader.h"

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

struct Build {
    std::map<std::string, GameObject*, std::less<>> ids;
    std::vector<TemplateFields::Pending> pending;
    std::string error;
};

bool buildObject(const Json& d, const std::string& path, Transform* parent, bool isRoot, Build& b, GameObject*& out) {
    if (!d.is_object()) {
        b.error = path + ": expected an object description, got " + d.type_name();
        return false;
    }
    auto text = [&](const char* key, std::string def) {
        if (JsonResult r = Settings::readKey(d, key, def, path); !r && b.error.empty()) b.error = r.message;
        return def;
    };
    const std::string name = text("name", "GameObject");
    bool active = true;
    if (JsonResult r = Settings::readKey(d, "active", active, path); !r) {
        b.error = r.message;
        return false;
    }
    // The root starts inactive so nothing wakes before the whole tree and its references exist.
    GameObject& go = (isRoot || !active) ? GameObject::createInactive(name, parent) : GameObject::create(name, parent);
    out = &go;
    go.setTag(text("tag", "Untagged"));
    if (const std::string id = text("id", ""); !id.empty()) b.ids[id] = &go;
    if (!b.error.empty()) return false;
    if (d.contains("layer")) {
        int layer = 0;
        if (!Settings::readKey(d, "layer", layer, path, Settings::Range{0, 31})) {
            b.error = path + ".layer: expected integer 0-31";
            return false;
        }
        go.setLayer(layer);
    }
    for (const char* key : {"position", "rotation", "scale"}) {
        if (!d.contains(key)) continue;
        glm::vec3 v{0};
        if (!Settings::readKey(d, key, v, path)) {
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
            b.error = path + ".components: expected array, got " + list.type_name();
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
            b.error = path + ".children: expected array, got " + list.type_name();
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

template <class T>
T TemplateFields::read(std::string_view key, T value) {
    if (JsonResult r = Settings::readKey(value_, key, value, path_); !r) fail(std::move(r.message));
    return value;
}

float TemplateFields::number(std::string_view key, float def) { return read(key, def); }
int TemplateFields::integer(std::string_view key, int def) { return read(key, def); }
bool TemplateFields::boolean(std::string_view key, bool def) { return read(key, def); }
std::string TemplateFields::string(std::string_view key, std::string_view def) { return read(key, std::string(def)); }
glm::vec3 TemplateFields::vec3(std::string_view key, const glm::vec3& def) { return read(key, def); }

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
