#pragma once
// Reads level templates from assets/levels/NN-name.json, played in file-name order (template index 0 is
// the first file). Every key is checked: a wrong type, a value out of range or an unknown key fails the
// file with "<file>: <JSON path>: expected <what>, got <value>". Only "camera" and "characters" are
// required:
//   {"name": "park",
//    "level": {"hitNextPlayer": false, "isTraffic": false, ...every LevelData flag, default false},
//    "camera": {"position": [0, 2.6, -5.5], "rotation": [12, 0, 0], "fieldOfView": 60},
//    "characters": [{"rig": "humanoid", "pose": {"position": [0, 0, 2.5], "rotation": [0, 180, 0]},
//                    "clip": "Idle", "colors": {"skin": [r, g, b], "shirt": .., "pants": .., "shoes": ..},
//                    "deathTint": [r, g, b, a]}],
//    "props": [shape], "decorations": [{"kind": "ground" | "wall" | "building", ...shape}],
//    "queueSpots": [[x, y, z]], "extraHeads": [{"position": [..], "diameter": 0.45, "color": [..],
//    "appleColor": [..]}], "vehicles": [{...shape, "path": [[x, y, z]], "speed": 8}], "rings": [shape],
//    "levelTutorial": "<shape id>", "onAllPlayerKill": [{"action": "activate" | "deactivate",
//    "target": "<shape id>"}, {"action": "log", "text": ".."}], "kit": {props and roles, LevelKitReader}}
// where a shape is {"id", "shape": "box" | "sphere" | "capsule" | "cylinder" | "plane", "pose", "scale",
// "color", "tag", "layer", "collider", "body", "kinematic", "mass"}. Ground and walls lie on layer 7.
#include <filesystem>
#include <string>
#include <vector>

#include "content/data/LevelTemplate.h"

namespace content {

struct LevelLoadResult {
    std::vector<LevelTemplate> levels;  ///< in file-name order
    std::string error;                  ///< one line naming the file when a template is malformed
    explicit operator bool() const { return error.empty(); }
};

/// One template from a file.
std::string readLevelTemplate(const std::filesystem::path& file, LevelTemplate& out);
/// Every *.json of a folder, sorted by name; fails on the first malformed file or when there is none.
LevelLoadResult loadLevelTemplates(const std::filesystem::path& folder);

}  // namespace content
