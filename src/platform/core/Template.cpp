/*
 * Turns JSON descriptions into object trees in two passes. buildObject walks the description depth
 * first, creating objects, running the component loaders and collecting ids and unresolved
 * references in a shared Build; instantiateDescription then binds the references and sets the
 * root's active state last. TemplateFields notes the keys a loader asks for, so that finish can
 * reject the others. The first error stops the work, and whatever was built is destroyed.
 */
#include "platform/core/Template.h"

#include <map>
#include <variant>

#include "platform/core/Reset.h"
#include "platform/json/SettingsReader.h"

namespace pl {
namespace {
using Json = Templates::Json;

// std::less<> lets these maps be searched with a string_view without making a string.
std::map<std::string, Templates::ComponentLoader, std::less<>>& loaders() {
    static std::map<std::string, Templates::ComponentLoader, std::less<>> m;
    return m;
}
// Descriptions and builders share one set of names, so registering either kind under a used name
// replaces what was there.
std::map<std::string, std::variant<Json, Templates::Builder>, std::less<>>& named() {
    static std::map<std::string, std::variant<Json, Templates::Builder>, std::less<>> m;
    return m;
}

// An object's own keys. Layer and transform keep the messages the engine has always given for them.
struct ObjectDesc {
    std::string name = "GameObject";
    std::string id;
    bool active = true;
    std::string tag = "Untagged";
    int layer = 0;
    glm::vec3 position{0};
    glm::vec3 rotation{0};  ///< Euler degrees
    glm::vec3 scale{1};
    std::vector<Json> components;
    std::vector<Json> children;

    // Swaps the reader's own message for a fixed one: a layer of 32 is out of range and reports
    // the path followed by "expected integer 0-31".
    static JsonResult readLayer(const Json& v, int& out, const std::string& path) {
        if (!Settings::read(v, out, path, Settings::Range{0, 31}))
            return JsonResult::failure(path + ": expected integer 0-31");
        return {};
    }
    static JsonResult readVec3(const Json& v, glm::vec3& out, const std::string& path) {
        if (!Settings::read(v, out, path)) return JsonResult::failure(path + ": expected [x, y, z] numbers");
        return {};
    }
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("id", id);
        v("active", active);
        v("tag", tag);
        v("layer", layer, readLayer);
        v("position", position, readVec3);
        v("rotation", rotation, readVec3);
        v("scale", scale, readVec3);
        v("components", components);
        v("children", children);
    }
};

// State of one instantiation, shared by the whole recursion. Ids are therefore local: two copies
// of a template each resolve "#hinge" to their own object.
struct Build {
    std::map<std::string, GameObject*, std::less<>> ids;
    std::vector<TemplateFields::Pending> pending;
    std::string error;
};

// Returns false with b.error set at the first problem. The path grows with the recursion, so the
// first component of the second child of the root reports as $.children[1].components[0].
bool buildObject(const Json& d, const std::string& path, Transform* parent, bool isRoot, Build& b, GameObject*& out) {
    if (!d.is_object()) {
        b.error = path + ": expected an object description, got " + d.type_name();
        return false;
    }
    ObjectDesc desc;
    if (JsonResult r = Settings::read(d, desc, path); !r) {
        b.error = r.message;
        return false;
    }
    // The root starts inactive so nothing wakes before the whole tree and its references exist.
    GameObject& go = (isRoot || !desc.active) ? GameObject::createInactive(desc.name, parent)
                                              : GameObject::create(desc.name, parent);
    // Set before the later steps can fail, so the caller can destroy a half-built tree through its
    // root.
    out = &go;
    go.setTag(desc.tag);
    // With a duplicate id the object visited last wins, and parents are visited before their
    // children.
    if (!desc.id.empty()) b.ids[desc.id] = &go;
    go.setLayer(desc.layer);
    go.transform().setLocalPosition(desc.position);
    if (d.contains("rotation")) go.transform().setLocalEulerAngles(desc.rotation);
    go.transform().setLocalScale(desc.scale);
    for (size_t i = 0; i < desc.components.size(); ++i) {
        const std::string cpath = path + ".components[" + std::to_string(i) + "]";
        const Json& c = desc.components[i];
        // The order of the tests matters: indexing a const JSON object by an absent key is
        // undefined, so contains comes before c["type"].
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
        // Has to follow the loader, since the keys it asked for are known only once it has run.
        fields.finish();
        if (!fields.error().empty()) {
            b.error = fields.error();
            return false;
        }
        // Moved out because fields ends with this iteration. Each binding keeps a reference to the
        // Ref it will fill, so the component must stay at its address until the binding has run.
        for (auto& p : fields.pending()) b.pending.push_back(std::move(p));
    }
    for (size_t i = 0; i < desc.children.size(); ++i) {
        GameObject* child = nullptr;
        if (!buildObject(desc.children[i], path + ".children[" + std::to_string(i) + "]", &go.transform(), false, b,
                         child))
            return false;
    }
    return true;
}
}  // namespace

void Templates::registerComponent(std::string type, ComponentLoader load) {
    loaders()[std::move(type)] = std::move(load);
}
void Templates::registerDescription(std::string name, Json description) {
    named()[std::move(name)] = std::move(description);
}
void Templates::registerBuilder(std::string name, Builder build) { named()[std::move(name)] = std::move(build); }
bool Templates::has(std::string_view name) { return named().find(name) != named().end(); }

InstantiateResult Templates::instantiate(std::string_view name, Transform* parent) {
    auto it = named().find(name);
    if (it == named().end()) return {nullptr, "no template named \"" + std::string(name) + "\""};
    // A builder's tree is returned as it stands; the id binding and the activation below apply to
    // descriptions.
    if (auto* build = std::get_if<Builder>(&it->second)) return {&(*build)(parent), {}};
    return instantiateDescription(std::get<Json>(it->second), parent);
}

InstantiateResult Templates::instantiateDescription(const Json& description, Transform* parent) {
    Build b;
    GameObject* root = nullptr;
    const bool built = buildObject(description, "$", parent, true, b, root);
    if (built) {
        // Binding waits for the whole tree so that a reference may point forward. A Swing on the
        // door with "hinge": "#hinge" is loaded before the child Hinge exists, yet finds it here.
        for (auto& p : b.pending) {
            auto target = b.ids.find(p.id);
            if (target == b.ids.end()) {
                b.error = p.path + ": no object with id \"" + p.id + "\" in this template";
                break;
            }
            // False when the target has no component of the type the reference wants.
            if (!p.bind(*target->second)) {
                b.error = p.path + ": object \"" + p.id + "\" lacks the referenced component";
                break;
            }
        }
    }
    if (!b.error.empty()) {
        // root is null if the description failed before its object was created. Otherwise this
        // removes the children and components made so far with it.
        if (root) destroyImmediate(root);
        return {nullptr, b.error};
    }
    // The root was created inactive whatever its key said, so the key is read again here and
    // counts as true when absent. Activating any earlier would let components wake with unbound
    // references.
    const bool active = !description.contains("active") || description["active"].get<bool>();
    root->setActive(active);
    return {root, {}};
}

// Asking counts as reading, so a loader that merely tests for an optional key does not make finish
// reject it.
bool TemplateFields::has(std::string_view key) {
    asked(key);
    return value_.contains(key);
}

void TemplateFields::asked(std::string_view key) {
    for (std::string_view k : asked_)
        if (k == key) return;
    asked_.emplace_back(key);
}

// Skipped after an earlier error, as a loader that gave up midway may not have asked for its
// remaining keys. If a loader asks for "hinge" and "angle", a description with "angel" fails on
// that key; "type" is exempt because buildObject reads it.
void TemplateFields::finish() {
    if (!error_.empty()) return;
    for (const auto& [key, value] : value_.items()) {
        if (key == "type") continue;
        bool known = false;
        for (const std::string& k : asked_) known = known || k == key;
        if (known) continue;
        fail(Settings::unknownKey(path_, key, {asked_.begin(), asked_.end()}).message);
        return;
    }
}

float TemplateFields::number(std::string_view key, float def) { return get(key, def); }
int TemplateFields::integer(std::string_view key, int def) { return get(key, def); }
bool TemplateFields::boolean(std::string_view key, bool def) { return get(key, def); }
std::string TemplateFields::string(std::string_view key, std::string_view def) { return get(key, std::string(def)); }
glm::vec3 TemplateFields::vec3(std::string_view key, const glm::vec3& def) { return get(key, def); }

// Gives the id without its mark, so "#hinge" becomes "hinge". An absent key gives an empty id and
// no error, and ref then leaves its output alone.
std::string TemplateFields::targetId(std::string_view key) {
    asked(key);
    if (!value_.contains(key)) return {};
    const Json& v = value_[std::string(key)];
    // A lone "#" is refused by the size test, since its empty id would look like an absent key.
    if (!v.is_string() || v.get<std::string>().size() < 2 || v.get<std::string>()[0] != '#') {
        fail(path_ + "." + std::string(key) + ": expected a reference \"#id\"");
        return {};
    }
    return v.get<std::string>().substr(1);
}

void TemplateFields::fail(std::string message) {
    // Later messages are dropped, so the reported error is the first one met.
    if (error_.empty()) error_ = std::move(message);
}

}  // namespace pl
