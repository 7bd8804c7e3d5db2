/*
 * Holds the values of the game scene as plain structs with defaults, and describes their fields to
 * a visitor. Each fields() passes a key and a mutable reference for each member to the visitor, so
 * one description can serve code that fills the struct. GameSceneSettings is the root and hands
 * its nested structs over whole, which leaves descending into them to the visitor. A field the
 * visitor doesn't write keeps its default.
 */
#pragma once
// The values set on the game scene's components, read strictly from assets/scenes/game.json.
#include <string>
#include <vector>

#include "content/AdsSceneSettings.h"
#include "content/PrimitiveNames.h"
#include "content/PunchArm.h"
#include "game/punch/HitAbleSettings.h"

namespace content {

struct SceneColor {
    // Four separate floats rather than a vector, so that each channel is visited under its own
    // key. A channel left out stays 1, so by default the colour is opaque white.
    float r = 1, g = 1, b = 1, a = 1;
    glm::vec4 value() const { return {r, g, b, a}; }
    template <class V>
    void fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

struct GameManagerSettings {
    float coinSoundDelay = 0.5f;  ///< seconds
    PunchArmSettings::Vector tutorialOffset{0.35f, 0.6f, 0};  ///< world units
    std::string PrivacyPolicy;
    int FPS = 60;
    int timeScale = 1;
    int LvlIndex = 0;

    template <class V>
    void fields(V& v) {
        v("coinSoundDelay", coinSoundDelay);
        v("tutorialOffset", tutorialOffset);
        v("PrivacyPolicy", PrivacyPolicy);
        v("FPS", FPS);
        v("timeScale", timeScale);
        v("LvlIndex", LvlIndex);
    }
};

/// One of the interchangeable things on the fist; the remote HeelIndex1 picks which is shown.
struct PunchingObjectSettings {
    std::string name = "Glove";
    pl::PrimitiveType shape = pl::PrimitiveType::Sphere;
    PunchArmSettings::Vector position{0, 0, 0};
    PunchArmSettings::Vector scale{1, 1, 1};
    SceneColor color;

    template <class V>
    void fields(V& v) {
        v("name", name);
        // An enum goes with its table of names, so a visitor needs a three-argument call besides
        // the usual two-argument one.
        v("shape", shape, kPrimitiveNames);
        v("position", position);
        v("scale", scale);
        v("color", color);
    }
};

struct CameraSettings {
    PunchArmSettings::Vector position{0, 3, -8};
    PunchArmSettings::Vector rotation{12, 0, 0};  ///< Euler degrees
    float fieldOfView = 60;

    template <class V>
    void fields(V& v) {
        v("position", position);
        v("rotation", rotation);
        v("fieldOfView", fieldOfView);
    }
};

struct GameSceneSettings {
    GameManagerSettings GameManager;
    HitAbleSettings HitAble;
    PunchArmSettings PunchHandler;
    std::vector<PunchingObjectSettings> PunchingObjects;
    CameraSettings MainCamera;
    PunchArmSettings::Vector lightRotation{50, -30, 0};
    AdsSceneSettings Ads;

    template <class V>
    void fields(V& v) {
        // A new member takes part only once it is listed here, since the visitor sees nothing else
        // of the struct.
        v("GameManager", GameManager);
        v("HitAble", HitAble);
        v("PunchHandler", PunchHandler);
        v("PunchingObjects", PunchingObjects);
        v("MainCamera", MainCamera);
        v("lightRotation", lightRotation);
        v("Ads", Ads);
    }
};

}  // namespace content
