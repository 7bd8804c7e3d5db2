#pragma once
// A level template as read from assets/levels/NN-name.json: plain values, checked by the loader, turned
// into scene objects by the level builder. Positions in world units relative to the level's root,
// rotations in Euler degrees, colours RGBA 0..1.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/data/PrimitiveNames.h"
#include "content/data/WorldRanges.h"
#include "game/flow/LevelFlags.h"
#include "platform/json/SettingsFields.h"

namespace content {

struct LevelKit;

/// A character's colours: the template's "colors" object.
struct CharacterColors {
    glm::vec4 skin{0.98f, 0.78f, 0.62f, 1};
    glm::vec4 shirt{0.22f, 0.48f, 0.86f, 1};
    glm::vec4 pants{0.2f, 0.22f, 0.32f, 1};
    glm::vec4 shoes{0.16f, 0.11f, 0.08f, 1};
    template <class V>
    void fields(V& v) {
        v("skin", skin, pl::Settings::Rgba{});
        v("shirt", shirt, pl::Settings::Rgba{});
        v("pants", pants, pl::Settings::Rgba{});
        v("shoes", shoes, pl::Settings::Rgba{});
    }
};

struct CharacterDesc : CharacterColors {
    std::string rig = "humanoid";
    PoseDesc pose;
    std::string clip = "Idle";  ///< the idle animation's trigger name, checked by the loader
    glm::vec4 deathTint{0.45f, 0.55f, 0.45f, 1};
    template <class V>
    void fields(V& v) {
        v("rig", rig, pl::Settings::OneOf{{"humanoid"}});
        v("pose", pose);
        v("clip", clip);
        v("colors", static_cast<CharacterColors&>(*this));
        v("deathTint", deathTint, pl::Settings::Rgba{});
    }
};

/// A primitive with an optional body: props, decorations, vehicles and rings.
struct ShapeDesc {
    std::string id;  ///< named by onAllPlayerKill actions and levelTutorial; may be empty
    pl::PrimitiveType shape = pl::PrimitiveType::Box;
    PoseDesc pose;
    glm::vec3 scale{1};
    glm::vec4 color{1};
    std::string tag = "Untagged";
    int layer = 0;
    bool collider = true;
    bool body = false;       ///< a rigid body
    bool kinematic = false;  ///< with body: held in place until released
    float mass = 1;          ///< kg, with body
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("shape", shape, kPrimitiveNames);
        v("pose", pose);
        v("scale", scale);
        v("color", color, pl::Settings::Rgba{});
        // The tags the game looks for; any other would silently be none.
        v("tag", tag, pl::Settings::OneOf{{"Untagged", "Ball", "Bomb", "Box", "Door", "Head", "Olympic"}});
        v("layer", layer, pl::Settings::Range{0, 31});
        v("collider", collider);
        v("body", body);
        v("kinematic", kinematic);
        v("mass", mass, pl::Settings::Range{0.001, 1e4});
    }
};

/// Its shape's keys sit beside "path" and "speed"; its body is always kinematic at first.
struct VehicleDesc {
    VehicleDesc() { shape.kinematic = true; }
    ShapeDesc shape;
    std::vector<glm::vec3> path;  ///< points it drives through once everyone is dead, level space
    float speed = 8;              ///< units per second
    template <class V>
    void fields(V& v) {
        shape.fields(v);
        v("path", path, kPositionRange);
        v("speed", speed, pl::Settings::Range{0.01, 1000});
    }
};

struct HeadDesc {
    glm::vec3 position{0};
    float diameter = 0.45f;
    glm::vec4 color{0.98f, 0.78f, 0.62f, 1};       ///< standard look
    glm::vec4 appleColor{0.85f, 0.12f, 0.12f, 1};  ///< apple look
    template <class V>
    void fields(V& v) {
        v("position", position, kPositionRange);
        v("diameter", diameter, pl::Settings::Range{0.01, 10});
        v("color", color, pl::Settings::Rgba{});
        v("appleColor", appleColor, pl::Settings::Rgba{});
    }
};

/// One named action run when the last character dies.
struct ActionDesc {
    std::string action;  ///< "activate", "deactivate" or "log"
    std::string target;  ///< id of a shape, for activate and deactivate
    std::string text;    ///< for log
    template <class V>
    void fields(V& v) {
        v("action", action, pl::Settings::OneOf{{"activate", "deactivate", "log"}});
        v("target", target);
        v("text", text);
    }
};

/// The flags are the template's "level" object, handed to LevelData as they are.
struct LevelTemplate : LevelFlags {
    std::string file;  ///< where it was read from, for messages
    std::string name;

    PoseDesc camera;
    float fieldOfView = 60;
    /// The camera moves to frame the characters on the screen the level opens on; off, it stays as written.
    bool frameCharacters = true;
    std::vector<CharacterDesc> characters;
    std::vector<ShapeDesc> props;
    std::vector<ShapeDesc> decorations;
    std::vector<glm::vec3> queueSpots;
    std::vector<HeadDesc> extraHeads;
    std::vector<VehicleDesc> vehicles;
    std::vector<ShapeDesc> rings;
    std::string levelTutorial;  ///< id of a shape shown as the level's hint; may be empty
    std::vector<ActionDesc> onAllPlayerKill;
    /// The props and character roles of "kit"; null when the template lists none.
    std::shared_ptr<const LevelKit> kit;
};

}  // namespace content
