#pragma once
// The level props as a level template lists them under "kit". Positions and rotations in the level's
// space (world units, Euler degrees), colours RGBA 0..1.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/data/WorldRanges.h"
#include "content/prefabs/CharacterRole.h"
#include "platform/json/SettingsFields.h"

namespace content {

/// A two-piece barrel (tag "Bomb") or a one-piece bomb.
struct BarrelDesc {
    PoseDesc pose;
    bool bomb = false;
    float force = 600;  ///< N over one step at the blast centre
    float radius = 5;   ///< world units
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("bomb", bomb);
        v("force", force, pl::Settings::Range{0, 1e6});
        v("radius", radius, pl::Settings::Range{0.01, 1e4});
    }
};

/// A stack of crates, bottom first; a stack of one is a single crate.
struct CrateStackDesc {
    PoseDesc pose;
    int count = 3;
    float size = 0.6f;       ///< edge length of a crate
    float breakForce = 400;  ///< m/s² along each crate's up when the stack bursts
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("count", count, pl::Settings::Range{1, 20});
        v("size", size, pl::Settings::Range{0.05, 10});
        v("breakForce", breakForce, pl::Settings::Range{0, 1e5});
    }
};

struct DoorDesc {
    PoseDesc pose;  ///< the hinge side at the position, the door extending along +X
    glm::vec3 size{1.1f, 2.2f, 0.12f};
    float swing = 100;     ///< degrees about the hinge
    float seconds = 0.6f;  ///< of the swing
    glm::vec4 color{0.55f, 0.35f, 0.2f, 1};
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("size", size, pl::Settings::Range{0, 100});  // above 0: checked with the rest of the kit
        v("swing", swing, pl::Settings::Range{-360, 360});
        v("seconds", seconds, pl::Settings::Range{0.01, 60});
        v("color", color, pl::Settings::Rgba{});
    }
};

/// A loose ball (tag "Ball"), deadly once armed when it has killPlayer.
struct BallDesc {
    PoseDesc pose;
    float diameter = 0.5f;
    float mass = 0.5f;
    bool killPlayer = false;
    bool baseballLvl = false;
    glm::vec4 color{0.95f, 0.95f, 0.95f, 1};
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("diameter", diameter, pl::Settings::Range{0.01, 10});
        v("mass", mass, pl::Settings::Range{0.001, 1e4});
        v("killPlayer", killPlayer);
        v("baseballLvl", baseballLvl);
        v("color", color, pl::Settings::Rgba{});
    }
};

/// The stand of the rings (tag "Olympic"); the rings themselves are the template's "rings".
struct RingPropDesc {
    PoseDesc pose;
    bool killPlayer = false;
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("killPlayer", killPlayer);
    }
};

/// An object that keeps facing the level's camera.
struct LookAtDesc {
    PoseDesc pose;
    glm::vec3 scale{0.6f, 0.6f, 0.2f};
    glm::vec4 color{0.9f, 0.2f, 0.2f, 1};
    template <class V>
    void fields(V& v) {
        pose.fields(v);
        v("scale", scale, kScaleRange);
        v("color", color, pl::Settings::Rgba{});
    }
};

/// A vehicle that drives off once everyone is dead, as a car or a train of carriages.
struct VehicleKitDesc {
    std::string kind = "car";  ///< "car" or "train"
    PoseDesc pose;
    std::vector<glm::vec3> path;  ///< level space
    float speed = 8;
    glm::vec4 color{0.85f, 0.15f, 0.15f, 1};
    int carriages = 3;  ///< train only
    template <class V>
    void fields(V& v) {
        v("kind", kind, pl::Settings::OneOf{{"car", "train"}});
        pose.fields(v);
        v("path", path, kPositionRange);
        v("speed", speed, pl::Settings::Range{0.01, 1000});
        v("color", color, pl::Settings::Rgba{});
        v("carriages", carriages, pl::Settings::Range{1, 12});
    }
};

/// One character's role, by its index in the template's characters.
struct RoleDesc {
    int index = 0;  ///< checked against the template's characters by the reader
    CharacterRole role;
    template <class V>
    void fields(V& v) {
        v("index", index);
        role.fields(v);
    }
};

struct LevelKit {
    /// Falling bodies knock the others down on this level.
    bool seekhLevel = false;
    std::vector<RoleDesc> roles;
    std::vector<BarrelDesc> barrels;
    std::vector<CrateStackDesc> crates;
    std::vector<DoorDesc> doors;
    std::vector<BallDesc> balls;
    std::vector<RingPropDesc> ringProps;
    std::vector<LookAtDesc> lookAts;
    std::vector<VehicleKitDesc> vehicles;
    template <class V>
    void fields(V& v) {
        v("seekhLevel", seekhLevel);
        v("roles", roles);
        v("barrels", barrels);
        v("crates", crates);
        v("doors", doors);
        v("balls", balls);
        v("ringProps", ringProps);
        v("lookAts", lookAts);
        v("vehicles", vehicles);
    }

    /// The role of character i (the default role when none is listed).
    CharacterRole roleOf(size_t i) const;
};

}  // namespace content
