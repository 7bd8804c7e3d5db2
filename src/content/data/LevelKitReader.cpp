/*
 * Turns a level's kit JSON into a LevelKit and answers which role a character has. The settings
 * reader fills the structs key by key, then checkKit applies the rules that span several values.
 * Errors travel as strings, empty for success, and the first one found ends the work.
 */
#include "content/data/LevelKitReader.h"

#include "platform/json/SettingsReader.h"

namespace content {
namespace {

using Value = pl::Json::Value;

// Path "$.kit" with key "doors" and i 2 gives "$.kit.doors[2]".
std::string indexed(const std::string& path, std::string_view key, size_t i) {
    return path + "." + std::string(key) + "[" + std::to_string(i) + "]";
}

// What the reader cannot see alone: roles against the characters, sizes, and what goes together.
std::string checkKit(const LevelKit& k, const Value& kit, const std::string& path, size_t characterCount) {
    // With 3 characters the indices 0 to 2 pass and 3 is refused.
    for (size_t i = 0; i < k.roles.size(); ++i)
        if (k.roles[i].index < 0 || static_cast<size_t>(k.roles[i].index) >= characterCount)
            return pl::Json::mismatch(indexed(path, "roles", i) + ".index",
                                      "integer 0 to " + std::to_string(static_cast<int>(characterCount) - 1),
                                      Value(k.roles[i].index))
                .message;
    // The field's range starts at 0 inclusive, so a flat door gets past the reader; one axis at 0
    // is enough to fail here.
    for (size_t i = 0; i < k.doors.size(); ++i)
        if (glm::any(glm::lessThanEqual(k.doors[i].size, glm::vec3(0))))
            return indexed(path, "doors", i) + ".size: expected sizes above 0";
    for (size_t i = 0; i < k.balls.size(); ++i)
        if (k.balls[i].baseballLvl && !k.balls[i].killPlayer)
            return indexed(path, "balls", i) + ".baseballLvl: expected only on a ball with killPlayer";
    for (size_t i = 0; i < k.vehicles.size(); ++i) {
        const std::string at = indexed(path, "vehicles", i);
        // Asks the JSON, since in the struct a missing path and an empty one look the same.
        if (!kit["vehicles"][i].contains("path"))
            return at + ".path: expected the points the vehicle drives through, got nothing";
        if (k.vehicles[i].path.empty()) return at + ".path: expected an array of at least one [x, y, z] point";
    }
    return {};
}

}  // namespace

CharacterRole LevelKit::roleOf(size_t i) const {
    CharacterRole role;
    // No early exit, so the last of several entries for one character wins.
    for (const RoleDesc& r : roles)
        if (static_cast<size_t>(r.index) == i) role = r.role;
    if (seekhLevel) role.seekhLevel = true;
    return role;
}

// Works on a local kit, so out stays untouched on failure.
std::string readLevelKit(const Value& kit, const std::string& path, size_t characterCount, LevelKit& out) {
    LevelKit k;
    if (pl::JsonResult r = pl::Settings::read(kit, k, path); !r) return r.message;
    if (std::string error = checkKit(k, kit, path, characterCount); !error.empty()) return error;
    out = std::move(k);
    return {};
}

}  // namespace content
