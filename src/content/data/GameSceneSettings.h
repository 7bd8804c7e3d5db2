/*
 * Gathers the game scene's component values into one tree whose root is GameSceneSettings. Every
 * struct exposes fields(), which hands each key, its member and any limits to a visitor, so nested
 * structs are walked by the same mechanism. readGameSceneSettings fills a local copy this way and
 * passes it on only if at least one punching object was read. Vectors use the punch arm's type,
 * with VectorWithin carrying the range for their components.
 */
#pragma once
// The values set on the game scene's components, read strictly from assets/scenes/game.json.
#include <filesystem>
#include <string>
#include <vector>

#include "content/data/AdsSceneSettings.h"
#include "content/data/PrimitiveNames.h"
#include "content/data/WorldRanges.h"
#include "content/scene/PunchArm.h"
#include "game/punch/HitAbleSettings.h"

namespace content {

using VectorWithin = PunchArmSettings::Vector::Within;

// A colour written as an object with r, g, b and a keys, opaque white unless set. value() packs
// the four into a glm vector in that order.
struct SceneColor {
    // One range shared by all four channels, so they cannot drift apart.
    static constexpr pl::Settings::Range kUnit{0, 1};
    float r = 1, g = 1, b = 1, a = 1;
    glm::vec4 value() const { return {r, g, b, a}; }
    template <class V>
    void fields(V& v) {
        v("r", r, kUnit);
        v("g", g, kUnit);
        v("b", b, kUnit);
        v("a", a, kUnit);
    }
};

struct GameManagerSettings {
    float coinSoundDelay = 0.5f;                              ///< seconds
    PunchArmSettings::Vector tutorialOffset{0.35f, 0.6f, 0};  ///< world units
    std::string PrivacyPolicy;
    int FPS = 60;
    // An int, so only whole factors can be held: 0 and 2 fit, 0.5 does not.
    int timeScale = 1;
    int LvlIndex = 0;

    template <class V>
    void fields(V& v) {
        v("coinSoundDelay", coinSoundDelay, pl::Settings::Range{0, 10});
        v("tutorialOffset", tutorialOffset, VectorWithin{kPositionRange});
        v("PrivacyPolicy", PrivacyPolicy);
        // The range starts at 1, which keeps a zero frame rate out.
        v("FPS", FPS, pl::Settings::Range{1, 240});
        v("timeScale", timeScale, pl::Settings::Range{0, 10});
        v("LvlIndex", LvlIndex, pl::Settings::Range{0, 10000});
    }
};

/// One of the interchangeable things on the fist; the remote HeelIndex1 picks which is shown.
struct PunchingObjectSettings {
    std::string name = "Glove";
    // Together with name, position, scale and color this describes a primitive; the file gives the
    // shape by a name from kPrimitiveNames.
    pl::PrimitiveType shape = pl::PrimitiveType::Sphere;
    PunchArmSettings::Vector position{0, 0, 0};
    PunchArmSettings::Vector scale{1, 1, 1};
    SceneColor color;

    template <class V>
    void fields(V& v) {
        v("name", name);
        v("shape", shape, kPrimitiveNames);
        v("position", position, VectorWithin{kPositionRange});
        // Scale has its own range, separate from the one position uses.
        v("scale", scale, VectorWithin{kScaleRange});
        v("color", color);
    }
};

struct CameraSettings {
    PunchArmSettings::Vector position{0, 3, -8};
    PunchArmSettings::Vector rotation{12, 0, 0};  ///< Euler degrees
    float fieldOfView = 60;

    template <class V>
    void fields(V& v) {
        v("position", position, VectorWithin{kPositionRange});
        v("rotation", rotation, VectorWithin{kRotationRange});
        // The bounds stay clear of 0 and 180 degrees, where a perspective projection breaks down:
        // its scale depends on the tangent of half the angle, which is 0 at one end and unbounded
        // at the other.
        v("fieldOfView", fieldOfView, pl::Settings::Range{5, 170});
    }
};

struct GameSceneSettings {
    GameManagerSettings GameManager;
    HitAbleSettings HitAble;
    PunchArmSettings PunchHandler;
    // Starts empty, and readGameSceneSettings refuses an empty list, so the scene file must supply
    // at least one entry even though the entry's own members have defaults.
    std::vector<PunchingObjectSettings> PunchingObjects;
    CameraSettings MainCamera;
    // Euler angles given to the same rotation range as the camera's.
    PunchArmSettings::Vector lightRotation{50, -30, 0};
    AdsSceneSettings Ads;

    template <class V>
    void fields(V& v) {
        v("GameManager", GameManager);
        v("HitAble", HitAble);
        v("PunchHandler", PunchHandler);
        v("PunchingObjects", PunchingObjects);
        v("MainCamera", MainCamera);
        v("lightRotation", lightRotation, VectorWithin{kRotationRange});
        v("Ads", Ads);
    }
};

/// Reads and checks the scene's values: "" when they can be used, else one line naming the file and path.
std::string readGameSceneSettings(const std::filesystem::path& file, GameSceneSettings& out);

}  // namespace content
