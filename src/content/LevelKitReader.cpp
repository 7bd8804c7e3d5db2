/*
 * Reads the optional kit of a level: character roles and lists of barrels, crates, doors, balls,
 * rings, look-at objects and vehicles. eachOf gives each array element its own JsonFieldReader,
 * and these share one error string, so reading stops at the first mismatch. Rules that span fields
 * or go beyond a simple range are checked after the reads they depend on. The kit is assembled
 * locally and moved to the caller only on success; roleOf later answers which role a character
 * has.
 */
#include "content/LevelKitReader.h"

#include "content/JsonFieldReader.h"

namespace content {
namespace {

using Value = pl::Json::Value;

constexpr float kFar = 1e4f;

void readPose(JsonFieldReader& r, KitPose& pose) {
    r.vec3("position", pose.position);
    r.vec3("rotation", pose.rotation);
}

/// Each element of the array at key, read by `item` with its own reader, which it must finish.
template <class Item>
void eachOf(JsonFieldReader& r, std::string_view key, Item item) {
    r.array(key, [&](const Value& v, const std::string& at) {
        JsonFieldReader e(v, at, r.error());
        // An element that isn't an object has just failed in the constructor, so item isn't called
        // and adds no half-made entry to the kit.
        if (!r.error().empty()) return;
        item(e);
        e.finish();
    });
}

void readRole(JsonFieldReader& r, size_t characterCount, RoleDesc& s) {
    // The index must name an existing character: with four of them it runs from 0 to 3. With none
    // the maximum is -1, so any index in the file is refused.
    r.integer("index", s.index, 0, static_cast<int>(characterCount) - 1);
    r.boolean("stopik", s.role.stopik);
    r.boolean("seekhLevel", s.role.seekhLevel);
    r.boolean("onHitOthersEffect", s.role.onHitOthersEffect);
    int holds = 0;
    r.choice("holds", holds, {"", "phone", "guitar", "drone"});
    // Same order as the choices above, because the index found there is used here: "guitar" is 2
    // in both.
    static const char* kHeld[] = {"", "phone", "guitar", "drone"};
    s.role.holds = kHeld[holds];
    r.number("holdSpin", s.role.holdSpin, -3600, 3600);
}

void readVehicle(JsonFieldReader& r, VehicleKitDesc& s) {
    int kind = 0;
    r.choice("kind", kind, {"car", "train"});
    s.kind = kind == 0 ? "car" : "train";
    readPose(r, s.pose);
    std::string path;
    if (const Value* points = r.child("path", path); points && r.error().empty()) {
        // A value that isn't an array skips the loop and is reported below, together with an empty
        // array. A bad point is reported with its own position, such as "path[2]".
        for (size_t i = 0; points->is_array() && i < points->size(); ++i)
            if (!JsonFieldReader::readVec3((*points)[i], s.path.emplace_back())) {
                r.error() = pl::Json::mismatch(path + "[" + std::to_string(i) + "]", "[x, y, z] numbers", (*points)[i]).message;
                return;
            }
        if (!points->is_array() || s.path.empty()) r.error() = path + ": expected an array of at least one [x, y, z] point";
    } else if (r.error().empty()) {
        r.error() = r.path() + ".path: expected the points the vehicle drives through, got nothing";
    }
    r.number("speed", s.speed, 0.01f, 1000);
    r.color("color", s.color);
    r.integer("carriages", s.carriages, 1, 12);
}

}  // namespace

CharacterRole LevelKit::roleOf(size_t i) const {
    CharacterRole role;
    // The loop doesn't stop at a match, so with two entries for one index the later one wins. A
    // character without an entry gets the default role.
    for (const RoleDesc& r : roles)
        if (static_cast<size_t>(r.index) == i) role = r.role;
    // The kit's flag can only switch this on; when it is false, the role's own value stands.
    if (seekhLevel) role.seekhLevel = true;
    return role;
}

std::string readLevelKit(const Value& kit, const std::string& path, size_t characterCount, LevelKit& out) {
    std::string error;
    LevelKit k;
    JsonFieldReader r(kit, path, error);
    r.boolean("seekhLevel", k.seekhLevel);
    eachOf(r, "roles", [&](JsonFieldReader& e) { readRole(e, characterCount, k.roles.emplace_back()); });
    eachOf(r, "barrels", [&](JsonFieldReader& e) {
        BarrelDesc& s = k.barrels.emplace_back();
        readPose(e, s.pose);
        e.boolean("bomb", s.bomb);
        e.number("force", s.force, 0, 1e6f);
        e.number("radius", s.radius, 0.01f, kFar);
    });
    eachOf(r, "crates", [&](JsonFieldReader& e) {
        CrateStackDesc& s = k.crates.emplace_back();
        readPose(e, s.pose);
        e.integer("count", s.count, 1, 20);
        e.number("size", s.size, 0.05f, 10);
        e.number("breakForce", s.breakForce, 0, 1e5f);
    });
    eachOf(r, "doors", [&](JsonFieldReader& e) {
        DoorDesc& s = k.doors.emplace_back();
        readPose(e, s.pose);
        e.vec3("size", s.size);
        e.number("swing", s.swing, -360, 360);
        e.number("seconds", s.seconds, 0.01f, 60);
        e.color("color", s.color);
        // One component at or below 0 is enough to fail, so [1, 0, 2] is refused. It waits for an
        // empty error so that a badly typed size keeps its own message.
        if (e.error().empty() && glm::any(glm::lessThanEqual(s.size, glm::vec3(0))))
            e.error() = e.path() + ".size: expected sizes above 0";
    });
    eachOf(r, "balls", [&](JsonFieldReader& e) {
        BallDesc& s = k.balls.emplace_back();
        readPose(e, s.pose);
        e.number("diameter", s.diameter, 0.01f, 10);
        e.number("mass", s.mass, 0.001f, 1e4f);
        e.boolean("killPlayer", s.killPlayer);
        e.boolean("baseballLvl", s.baseballLvl);
        e.color("color", s.color);
        // Runs after both flags are read, so their order in the file doesn't matter.
        if (e.error().empty() && s.baseballLvl && !s.killPlayer)
            e.error() = e.path() + ".baseballLvl: expected only on a ball with killPlayer";
    });
    eachOf(r, "ringProps", [&](JsonFieldReader& e) {
        RingPropDesc& s = k.ringProps.emplace_back();
        readPose(e, s.pose);
        e.boolean("killPlayer", s.killPlayer);
    });
    eachOf(r, "lookAts", [&](JsonFieldReader& e) {
        LookAtDesc& s = k.lookAts.emplace_back();
        readPose(e, s.pose);
        e.vec3("scale", s.scale);
        e.color("color", s.color);
    });
    eachOf(r, "vehicles", [&](JsonFieldReader& e) { readVehicle(e, k.vehicles.emplace_back()); });
    r.finish();
    if (!error.empty()) return error;
    // On failure the function has already returned, and out keeps what it held before.
    out = std::move(k);
    return {};
}

}  // namespace content
