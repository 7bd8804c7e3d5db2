/*
 * Loads level templates from JSON files and refuses any that the level builder could not use.
 * loadLevelTemplates sorts a folder's files and passes each to readLevelTemplate, which parses it,
 * reads it into a TemplateFile, limits the list sizes, completes the template in finish and last
 * checks the references between its parts. Each stage relies on the one before, so the first error
 * stops the file. An error is a string that starts with the JSON path, and an empty string means
 * success.
 */
#include "content/data/LevelTemplateLoader.h"

#include <algorithm>

#include "content/data/LevelKit.h"
#include "content/data/LevelKitReader.h"
#include "platform/anim/Clip.h"
#include "platform/store/SettingsReader.h"

namespace content {
namespace {

using Value = pl::Json::Value;

constexpr float kFar = 1e4f;  // world units: any position or size beyond this is a typo
// Far above any level a player could read (the busiest has 7 characters); each character is a ragdoll of
// its own, so a level of hundreds would take gigabytes and minutes to build.
constexpr size_t kMaxCharacters = 32;
constexpr size_t kMaxShapes = 128;  // of each kind: props, decorations, rings, vehicles, extra heads

/// The rings default to kinematic Olympic cylinders; the level content frees their bodies.
struct RingFile : ShapeDesc {
    // Set before the reader visits the fields, so a ring's own keys can still override these.
    RingFile() {
        shape = pl::PrimitiveType::Cylinder;
        tag = "Olympic";
        kinematic = true;
    }
};

// The position and rotation keys sit directly in the "camera" object, beside fieldOfView, because
// pose.fields is called on the same visitor.
struct CameraFile {
    PoseDesc pose;
    float fieldOfView = 60;  ///< degrees
    bool frameCharacters = true;
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("fieldOfView", fieldOfView, pl::Settings::Range{5, 170});
        v("frameCharacters", frameCharacters);
    }
};

// The file's shape: what is read as it stands goes straight into the template, the rest is finished after.
struct TemplateFile {
    LevelTemplate t;
    CameraFile camera;
    // Kept as raw JSON because its roles can only be checked once the number of characters is
    // known; stays null when the file has no kit.
    Value kit;
    std::vector<Value> decorations;  ///< their kind gives the defaults of the other keys
    // A type of its own so that each element starts from the ring defaults; finish copies them
    // into the template.
    std::vector<RingFile> rings;
    template <class V>
    void fields(V& v) {
        v("name", t.name);
        // The cast picks the fields() of LevelFlags, so the flags are read from their own object
        // and not from the top level.
        v("level", static_cast<LevelFlags&>(t));
        v("camera", camera);
        v("characters", t.characters);
        v("kit", kit);
        v("props", t.props);
        v("decorations", decorations);
        v("queueSpots", t.queueSpots, kPositionRange);
        v("extraHeads", t.extraHeads);
        v("vehicles", t.vehicles);
        v("rings", rings);
        v("levelTutorial", t.levelTutorial);
        v("onAllPlayerKill", t.onAllPlayerKill);
    }
};

// One bad axis is enough: {1, 0, 1} fails, while exactly 10000 on an axis passes.
std::string checkShape(const ShapeDesc& s, const std::string& path) {
    if (glm::any(glm::lessThanEqual(s.scale, glm::vec3(0))) || glm::any(glm::greaterThan(s.scale, glm::vec3(kFar))))
        return path + ".scale: expected sizes above 0 and at most 10000";
    return {};
}

// Works in two passes: the kind is checked and sets layer and colour, then the remaining keys are
// read over them.
std::string readDecoration(const Value& v, const std::string& path, ShapeDesc& s) {
    static const pl::Settings::OneOf kKinds{{"ground", "wall", "building"}};
    const auto kind = v.is_object() ? v.find("kind") : v.end();
    if (kind == v.end()) return path + ".kind: expected " + kKinds.text() + ", got nothing";
    if (!kind->is_string() || !kKinds.contains(kind->get_ref<const std::string&>()))
        return pl::Json::mismatch(path + ".kind", kKinds.text(), *kind).message;
    // The kind gives the defaults: ground and walls raise dust (layer 7), buildings stand behind.
    const std::string& name = kind->get_ref<const std::string&>();
    static const glm::vec4 kColors[] = {{0.45f, 0.7f, 0.4f, 1}, {0.85f, 0.8f, 0.72f, 1}, {0.6f, 0.65f, 0.75f, 1}};
    // The kind is already validated, so whatever is neither ground nor wall is a building. A
    // "wall" gives index 1, thus layer 7 and the second colour.
    const size_t index = name == "ground" ? 0 : name == "wall" ? 1 : 2;
    s.layer = index == 2 ? 0 : 7;
    s.color = kColors[index];
    // A copy, since v is const and "kind" is not a key of ShapeDesc. The reference name still
    // points into v, not into this copy.
    Value rest = v;
    rest.erase("kind");
    if (pl::JsonResult r = pl::Settings::read(rest, s, path); !r) return r.message;
    return checkShape(s, path);
}

// Runs before finish, so oversized lists are refused before their entries are worked through. 33
// characters give "$.characters: expected at most 32, got 33".
std::string checkCounts(const TemplateFile& file) {
    const struct {
        const char* key;
        size_t count, most;
    } counts[] = {{"characters", file.t.characters.size(), kMaxCharacters},
                  {"queueSpots", file.t.queueSpots.size(), kMaxCharacters},
                  {"props", file.t.props.size(), kMaxShapes},
                  {"decorations", file.decorations.size(), kMaxShapes},
                  {"rings", file.rings.size(), kMaxShapes},
                  {"vehicles", file.t.vehicles.size(), kMaxShapes},
                  {"extraHeads", file.t.extraHeads.size(), kMaxShapes}};
    for (const auto& c : counts)
        if (c.count > c.most)
            return "$." + std::string(c.key) + ": expected at most " + std::to_string(c.most) + ", got " +
                   std::to_string(c.count);
    return {};
}

// What the reader cannot see alone: clip names, shapes' sizes, decorations, the kit, required parts.
std::string finish(TemplateFile& file, const Value& doc) {
    LevelTemplate& t = file.t;
    // Has to ask the document: a CameraFile holds its defaults whether or not the key was there.
    if (!doc.contains("camera"))
        return "$.camera: expected the level camera's {\"position\", \"rotation\"}, got nothing";
    t.camera = file.camera.pose;
    t.fieldOfView = file.camera.fieldOfView;
    t.frameCharacters = file.camera.frameCharacters;
    for (size_t i = 0; i < t.characters.size(); ++i)
        if (!pl::findClip(pl::RigKind::Humanoid, t.characters[i].clip))
            return pl::Json::mismatch("$.characters[" + std::to_string(i) + "].clip",
                                      "the name of a humanoid clip (Idle, Dance, ...)", Value(t.characters[i].clip))
                .message;
    // The characters are already read at this point, and their number bounds the role indices.
    if (!file.kit.is_null()) {
        auto kit = std::make_shared<LevelKit>();
        if (std::string error = readLevelKit(file.kit, "$.kit", t.characters.size(), *kit); !error.empty())
            return error;
        t.kit = std::move(kit);
    }
    for (size_t i = 0; i < t.props.size(); ++i)
        if (std::string error = checkShape(t.props[i], "$.props[" + std::to_string(i) + "]"); !error.empty())
            return error;
    // The new element is appended first and filled in place. A failure leaves it half read, but
    // the caller then drops the whole template.
    for (size_t i = 0; i < file.decorations.size(); ++i)
        if (std::string error = readDecoration(file.decorations[i], "$.decorations[" + std::to_string(i) + "]",
                                               t.decorations.emplace_back());
            !error.empty())
            return error;
    for (size_t i = 0; i < t.vehicles.size(); ++i) {
        const std::string at = "$.vehicles[" + std::to_string(i) + "]";
        if (t.vehicles[i].path.empty()) return at + ".path: expected at least one point";
        if (std::string error = checkShape(t.vehicles[i].shape, at); !error.empty()) return error;
        // Set after reading, so it overrides a "body": false in the file.
        t.vehicles[i].shape.body = true;  // a moving body pushes what it meets
    }
    for (size_t i = 0; i < file.rings.size(); ++i) {
        if (std::string error = checkShape(file.rings[i], "$.rings[" + std::to_string(i) + "]"); !error.empty())
            return error;
        // Copies only the ShapeDesc part; RingFile adds no members, so nothing is lost.
        t.rings.push_back(file.rings[i]);
        t.rings.back().body = true;  // the level content frees the rings' bodies
    }
    for (size_t i = 0; i < t.onAllPlayerKill.size(); ++i) {
        const ActionDesc& a = t.onAllPlayerKill[i];
        const std::string at = "$.onAllPlayerKill[" + std::to_string(i) + "]";
        // The list of allowed actions only judges a value that is given; a missing key leaves the
        // string empty.
        if (a.action.empty()) return at + ".action: expected one of \"activate\", \"deactivate\", \"log\", got nothing";
        if (a.action != "log" && a.target.empty())
            return at + ".target: expected the id of a prop, decoration, vehicle or ring";
    }
    return {};
}

// Searches props, decorations, rings and vehicles, but not the kit. An empty id would match any
// shape without one, so callers test for empty first.
bool hasId(const LevelTemplate& t, const std::string& id) {
    auto in = [&](const std::vector<ShapeDesc>& shapes) {
        return std::any_of(shapes.begin(), shapes.end(), [&](const ShapeDesc& s) { return s.id == id; });
    };
    return in(t.props) || in(t.decorations) || in(t.rings) ||
           std::any_of(t.vehicles.begin(), t.vehicles.end(), [&](const VehicleDesc& v) { return v.shape.id == id; });
}

// What the level content relies on at run time, checked once here.
void checkLevel(const LevelTemplate& t, std::string& error) {
    if (t.characters.empty()) {
        error = "$.characters: expected at least one character";
    } else if (t.hitNextPlayer && t.queueSpots.size() < t.characters.size()) {
        // A level with 4 characters and 3 spots fails; spare spots are fine.
        error = "$.queueSpots: expected a spot per character on a level.hitNextPlayer level (" +
                std::to_string(t.characters.size()) + "), got " + std::to_string(t.queueSpots.size());
    } else if ((t.isTraffic || t.isTrain) && t.vehicles.empty() && (!t.kit || t.kit->vehicles.empty())) {
        // A vehicle from either source will do, the template's own list or the kit's.
        error = "$.vehicles: expected at least one vehicle on a traffic or train level";
    } else if (!t.levelTutorial.empty() && !hasId(t, t.levelTutorial)) {
        error =
            "$.levelTutorial: expected the id of a prop, decoration, vehicle or ring, got \"" + t.levelTutorial + "\"";
    } else {
        // A log action may lack a target, but if it names one, that id must exist too.
        for (size_t i = 0; i < t.onAllPlayerKill.size(); ++i)
            if (!t.onAllPlayerKill[i].target.empty() && !hasId(t, t.onAllPlayerKill[i].target)) {
                error = "$.onAllPlayerKill[" + std::to_string(i) +
                        "].target: expected the id of a prop, decoration, "
                        "vehicle or ring, got \"" +
                        t.onAllPlayerKill[i].target + "\"";
                return;
            }
    }
}

}  // namespace

std::string readLevelTemplate(const std::filesystem::path& file, LevelTemplate& out) {
    Value doc;
    if (pl::JsonResult parsed = pl::Json::parseFile(file, doc); !parsed) return parsed.message;
    TemplateFile read;
    std::string error;
    if (pl::JsonResult r = pl::Settings::read(doc, read); !r)
        error = r.message;
    else if (error = checkCounts(read); error.empty())
        error = finish(read, doc);
    // Only reached with a finished template, so an earlier message is not overwritten.
    if (error.empty()) checkLevel(read.t, error);
    if (!error.empty()) return file.string() + ": " + error;
    read.t.file = file.string();
    // Moved out last, so a failed read leaves the caller's template unchanged.
    out = std::move(read.t);
    return {};
}

// All or nothing: one bad file empties the list and returns its message.
LevelLoadResult loadLevelTemplates(const std::filesystem::path& folder) {
    LevelLoadResult result;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // With the error code overload a folder that cannot be opened gives an empty loop instead of
    // an exception, which is why ec is tested afterwards. The extension must match exactly, so
    // ".JSON" is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        result.error = folder.string() + ": expected a folder of level templates (" + ec.message() + ")";
        return result;
    }
    if (files.empty()) {
        result.error = folder.string() + ": expected at least one level template NN-name.json";
        return result;
    }
    // Directory order is unspecified, and the position in levels follows from this sort. It
    // compares text, so "10-a" comes before "2-b" and numbers need their leading zero.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LevelTemplate t;
        if (std::string error = readLevelTemplate(file, t); !error.empty()) {
            result.error = std::move(error);
            result.levels.clear();
            return result;
        }
        result.levels.push_back(std::move(t));
    }
    return result;
}

}  // namespace content
