/*
 * Turns level JSON into LevelTemplate values. A single error string is passed by reference through
 * the nested readers, and an object found with child() is entered only while that string is empty,
 * so an early failure stops the descent. Defaults are put into a target before its reader runs,
 * and values the file may not change are set after it. Once the whole document is read, checkLevel
 * compares sections with each other, and only then does the result reach the caller. The folder
 * loader repeats this per file in sorted order and gives up on the first failure.
 */
#include "content/LevelTemplateLoader.h"

#include <algorithm>

#include "content/JsonFieldReader.h"
#include "content/LevelKit.h"
#include "content/LevelKitReader.h"
#include "platform/anim/Clip.h"

namespace content {
namespace {

using Value = pl::Json::Value;

constexpr float kFar = 1e4f;  // world units: any position or size beyond this is a typo

// Leaves finish() to the caller, because the camera keeps fieldOfView beside these two keys in the
// same object, while characters and shapes nest them under "pose".
void readPose(JsonFieldReader& r, PoseDesc& pose) {
    r.vec3("position", pose.position);
    r.vec3("rotation", pose.rotation);
}

/// {"pose": {"position": [x, y, z], "rotation": [x, y, z]}} of characters and shapes.
void readPoseObject(JsonFieldReader& r, std::string& error, PoseDesc& pose) {
    std::string path;
    // child() also fills in the JSON path of the nested object, which the inner reader needs to
    // name the right place in its messages. A missing pose is accepted and keeps the defaults.
    if (const Value* v = r.child("pose", path); v && error.empty()) {
        JsonFieldReader p(*v, path, error);
        readPose(p, pose);
        p.finish();
    }
}

// Shared by props, decorations, vehicles and rings. Whatever the caller has already put in s acts
// as the default for a key the file leaves out.
void readShape(const Value& v, const std::string& path, std::string& error, ShapeDesc& s) {
    JsonFieldReader r(v, path, error);
    r.string("id", s.id);
    // Starts from the current shape so that a missing key keeps it, as with the cylinder preset
    // for rings. The index in the list is cast straight to the enum, so the names must stay in the
    // order of pl::PrimitiveType.
    int shape = static_cast<int>(s.shape);
    r.choice("shape", shape, {"box", "sphere", "capsule", "cylinder", "plane"});
    s.shape = static_cast<pl::PrimitiveType>(shape);
    readPoseObject(r, error, s.pose);
    r.vec3("scale", s.scale);
    r.color("color", s.color);
    r.string("tag", s.tag);
    r.integer("layer", s.layer, 0, 31);
    r.boolean("collider", s.collider);
    r.boolean("body", s.body);
    r.boolean("kinematic", s.kinematic);
    r.number("mass", s.mass, 0.001f, 1e4f);
    r.finish();
    // Tested per axis and only when nothing failed earlier, so an existing message is not
    // overwritten: [1, 0, 1] fails, [10000, 1, 1] passes. The limit in the message is written out
    // by hand and has to follow kFar.
    if (error.empty() && (glm::any(glm::lessThanEqual(s.scale, glm::vec3(0))) || glm::any(glm::greaterThan(s.scale, glm::vec3(kFar)))))
        error = path + ".scale: expected sizes above 0 and at most 10000";
}

void readCharacter(const Value& v, const std::string& path, std::string& error, CharacterDesc& c) {
    JsonFieldReader r(v, path, error);
    // The index is not stored: reading the key only makes sure that a rig, if given, is
    // "humanoid".
    int rig = 0;
    r.choice("rig", rig, {"humanoid"});
    readPoseObject(r, error, c.pose);
    std::string clipPath;
    if (const Value* clip = r.child("clip", clipPath); clip && error.empty()) {
        // The type test must come first, since taking a string reference from another JSON type is
        // an error. An unknown clip name fails here, at load time, rather than when the character
        // is built.
        if (clip->is_string() && pl::findClip(pl::RigKind::Humanoid, clip->get_ref<const std::string&>()))
            c.clip = clip->get<std::string>();
        else
            error = pl::Json::mismatch(clipPath, "the name of a humanoid clip (Idle, Dance, ...)", *clip).message;
    }
    std::string colorsPath;
    if (const Value* colors = r.child("colors", colorsPath); colors && error.empty()) {
        JsonFieldReader k(*colors, colorsPath, error);
        k.color("skin", c.skin);
        k.color("shirt", c.shirt);
        k.color("pants", c.pants);
        k.color("shoes", c.shoes);
        k.finish();
    }
    r.color("deathTint", c.deathTint);
    r.finish();
}

// Reads "kind" first, turns it into defaults, then hands the remaining keys to readShape, so an
// explicit "layer" or "color" in the file wins over the kind's own.
void readDecoration(const Value& v, const std::string& path, std::string& error, ShapeDesc& s) {
    // The kind gives the defaults: ground and walls raise dust (layer 7), buildings stand behind.
    int kind = -1;
    if (v.is_object() && v.contains("kind")) {
        // This reader looks at one key only and is not finished, because the other keys belong to
        // readShape.
        JsonFieldReader k(v, path, error);
        k.choice("kind", kind, {"ground", "wall", "building"});
    }
    if (!error.empty()) return;
    // Still -1 when the key is absent or v is not an object at all; both are reported as a missing
    // kind.
    if (kind < 0) {
        error = path + ".kind: expected one of \"ground\", \"wall\", \"building\", got nothing";
        return;
    }
    static const glm::vec4 kColors[] = {{0.45f, 0.7f, 0.4f, 1}, {0.85f, 0.8f, 0.72f, 1}, {0.6f, 0.65f, 0.75f, 1}};
    // Follows the order of the choice list: "wall" is index 1 and gets layer 7 with the second
    // color, "building" is index 2 and gets layer 0 with the third.
    s.layer = kind == 2 ? 0 : 7;
    s.color = kColors[kind];
    // Works on a copy without "kind", which readShape does not know and would report as an unknown
    // key.
    Value rest = v;
    rest.erase("kind");
    readShape(rest, path, error, s);
}

// A vehicle is a shape with two extra keys in the same object. This reader takes "path" and
// "speed" and is not finished; the rest is checked by readShape on a copy without them.
void readVehicle(const Value& v, const std::string& path, std::string& error, VehicleDesc& car) {
    Value shape = v;
    JsonFieldReader r(v, path, error);
    r.array("path", [&](const Value& p, const std::string& at) {
        glm::vec3 point;
        if (JsonFieldReader::readVec3(p, point))
            car.path.push_back(point);
        else
            error = pl::Json::mismatch(at, "[x, y, z] numbers", p).message;
    });
    r.number("speed", car.speed, 0.01f, 1000);
    if (!error.empty()) return;
    if (car.path.empty()) {
        error = path + ".path: expected at least one point";
        return;
    }
    shape.erase("path");
    shape.erase("speed");
    // Set before readShape, so it is only a default and the file can still say "kinematic": false.
    // The body flag is set after it and cannot be turned off.
    car.shape.kinematic = true;
    readShape(shape, path, error, car.shape);
    car.shape.body = true;  // a moving body pushes what it meets
}

void readHead(const Value& v, const std::string& path, std::string& error, HeadDesc& h) {
    JsonFieldReader r(v, path, error);
    r.vec3("position", h.position);
    r.number("diameter", h.diameter, 0.01f, 10);
    r.color("color", h.color);
    r.color("appleColor", h.appleColor);
    r.finish();
}

void readAction(const Value& v, const std::string& path, std::string& error, ActionDesc& a) {
    JsonFieldReader r(v, path, error);
    // -1 marks a missing "action", which gets its own message below; an unknown word is already an
    // error from choice().
    int action = -1;
    r.choice("action", action, {"activate", "deactivate", "log"});
    r.string("target", a.target);
    r.string("text", a.text);
    r.finish();
    if (!error.empty()) return;
    if (action < 0) {
        error = path + ".action: expected one of \"activate\", \"deactivate\", \"log\", got nothing";
        return;
    }
    // Must list the same words in the same order as the choice above, since the index picks the
    // stored name.
    static const char* kNames[] = {"activate", "deactivate", "log"};
    a.action = kNames[action];
    // Indexes 0 and 1, activate and deactivate, need something to act on; "log" may go without a
    // target.
    if (action < 2 && a.target.empty()) error = path + ".target: expected the id of a prop, decoration, vehicle or ring";
}

// Shapes without an id hold an empty string, so an empty id could match one of them. Callers test
// for that before asking.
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
        // With 3 characters and 2 spots the message ends in "(3), got 2". Spare spots are
        // accepted, and other levels may have none.
        error = "$.queueSpots: expected a spot per character on a level.hitNextPlayer level (" +
                std::to_string(t.characters.size()) + "), got " + std::to_string(t.queueSpots.size());
    } else if ((t.isTraffic || t.isTrain) && t.vehicles.empty() && (!t.kit || t.kit->vehicles.empty())) {
        // Vehicles supplied by the level's kit count as well, so this fails only when both lists
        // are empty.
        error = "$.vehicles: expected at least one vehicle on a traffic or train level";
    } else if (!t.levelTutorial.empty() && !hasId(t, t.levelTutorial)) {
        error = "$.levelTutorial: expected the id of a prop, decoration, vehicle or ring, got \"" + t.levelTutorial + "\"";
    } else {
        // Runs after all sections are read, because an action may name an object from any of them.
        // A "log" action with a target is checked too.
        for (size_t i = 0; i < t.onAllPlayerKill.size(); ++i)
            if (!t.onAllPlayerKill[i].target.empty() && !hasId(t, t.onAllPlayerKill[i].target)) {
                error = "$.onAllPlayerKill[" + std::to_string(i) + "].target: expected the id of a prop, decoration, "
                        "vehicle or ring, got \"" + t.onAllPlayerKill[i].target + "\"";
                return;
            }
    }
}

}  // namespace

// Returns an empty string on success. Everything is collected in a local template, so out is
// untouched when the file fails.
std::string readLevelTemplate(const std::filesystem::path& file, LevelTemplate& out) {
    Value doc;
    if (pl::JsonResult parsed = pl::Json::parseFile(file, doc); !parsed) return parsed.message;
    std::string error;
    LevelTemplate t;
    t.file = file.string();
    JsonFieldReader r(doc, "$", error);
    r.string("name", t.name);
    std::string path;
    if (const Value* level = r.child("level", path); level && error.empty()) {
        JsonFieldReader f(*level, path, error);
        f.boolean("expressionNotToChange", t.expressionNotToChange);
        f.boolean("isGraveOn", t.isGraveOn);
        f.boolean("isOlympic", t.isOlympic);
        f.boolean("isTraffic", t.isTraffic);
        f.boolean("isTrain", t.isTrain);
        f.boolean("Discolevel", t.Discolevel);
        f.boolean("haveBomb", t.haveBomb);
        f.boolean("glass", t.glass);
        f.boolean("hitNextPlayer", t.hitNextPlayer);
        f.boolean("isGuitar", t.isGuitar);
        f.boolean("AnimPlayersDel", t.AnimPlayersDel);
        f.finish();
    }
    if (const Value* camera = r.child("camera", path); camera && error.empty()) {
        JsonFieldReader c(*camera, path, error);
        readPose(c, t.camera);
        c.number("fieldOfView", t.fieldOfView, 5, 170);
        c.finish();
    } else if (error.empty() && !camera) {
        // The camera is the one section whose absence is reported right here; missing characters
        // are caught later by checkLevel.
        error = "$.camera: expected the level camera's {\"position\", \"rotation\"}, got nothing";
    }
    r.array("characters", [&](const Value& v, const std::string& at) {
        readCharacter(v, at, error, t.characters.emplace_back());
    });
    // Has to come after "characters", because the kit is read against their number.
    if (const Value* kit = r.child("kit", path); kit && error.empty()) {
        auto read = std::make_shared<LevelKit>();
        error = readLevelKit(*kit, path, t.characters.size(), *read);
        t.kit = std::move(read);
    }
    r.array("props", [&](const Value& v, const std::string& at) { readShape(v, at, error, t.props.emplace_back()); });
    r.array("decorations", [&](const Value& v, const std::string& at) {
        readDecoration(v, at, error, t.decorations.emplace_back());
    });
    r.array("queueSpots", [&](const Value& v, const std::string& at) {
        if (!JsonFieldReader::readVec3(v, t.queueSpots.emplace_back()))
            error = pl::Json::mismatch(at, "[x, y, z] numbers", v).message;
    });
    r.array("extraHeads", [&](const Value& v, const std::string& at) { readHead(v, at, error, t.extraHeads.emplace_back()); });
    r.array("vehicles", [&](const Value& v, const std::string& at) {
        readVehicle(v, at, error, t.vehicles.emplace_back());
    });
    r.array("rings", [&](const Value& v, const std::string& at) {
        ShapeDesc& ring = t.rings.emplace_back();
        // These three are defaults the file may override, unlike the body flag set after
        // readShape.
        ring.shape = pl::PrimitiveType::Cylinder;
        ring.tag = "Olympic";
        ring.kinematic = true;
        readShape(v, at, error, ring);
        ring.body = true;  // the level content frees the rings' bodies
    });
    r.string("levelTutorial", t.levelTutorial);
    r.array("onAllPlayerKill", [&](const Value& v, const std::string& at) {
        readAction(v, at, error, t.onAllPlayerKill.emplace_back());
    });
    r.finish();
    if (error.empty()) checkLevel(t, error);
    if (!error.empty()) return file.string() + ": " + error;
    out = std::move(t);
    return {};
}

// All or nothing: the result holds either every template of the folder or an error and no levels.
// Subfolders are not searched.
LevelLoadResult loadLevelTemplates(const std::filesystem::path& folder) {
    LevelLoadResult result;
    std::vector<std::filesystem::path> files;
    std::error_code ec;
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
    // Directory order is unspecified, so sorting fixes the level order. Names compare as text:
    // "10-a.json" comes before "2-b.json", which is why the numbers need a leading zero.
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
