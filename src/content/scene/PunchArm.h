#pragma once
// The player's side of the game scene: the stretching arm with its fist, the touch field over the play
// area and the crosshair. The game-scene builder calls these with values from assets/scenes/game.json.
#include <string>

#include <glm/glm.hpp>

#include "content/data/WorldRanges.h"
#include "platform/json/JsonValue.h"
#include "platform/json/SettingsFields.h"

namespace pl {
class GameObject;
class RectTransform;
class Transform;
}  // namespace pl
class FixedTouchField;

struct PunchArmSettings {
    /// A vector in scene JSON: {"x": 1, "y": 1, "z": 1}.
    struct Vector {
        float x = 1, y = 1, z = 1;
        glm::vec3 value() const { return {x, y, z}; }
        template <class V>
        void fields(V& v) {
            v("x", x);
            v("y", y);
            v("z", z);
        }
        /// A constraint on a Vector field: each axis within `range`.
        struct Within {
            pl::Settings::Range range;
            pl::JsonResult operator()(const pl::Json::Value& j, Vector& out, const std::string& path) const;
        };
    };
    /// The arm's rest scale. Its Z is kept tiny: the folded arm hides in the fist, which so rests on the
    /// arm's pivot. The arm returns to where the fist was at the level's start, so a longer rest arm
    /// would creep forward by its length every level.
    Vector startingScale{1, 1, 0.0003f};
    /// The fist's rest scale.
    Vector StartHandScale{1, 1, 1};

    template <class V>
    void fields(V& v) {
        v("startingScale", startingScale, Vector::Within{content::kScaleRange});
        v("StartHandScale", StartHandScale, Vector::Within{content::kScaleRange});
    }
};

/// Where the fist rests in its camera's space (x right, y up, z forward; world units).
glm::vec3 fistRestInCamera();
/// The fist's radius with the largest thing it may wear (world units).
constexpr float kFistRadius = 0.09f;

/// The arm rising from the bottom of the view: an animated sleeve, the stretching `arm` with `HandPos`
/// at its tip, and the fist `hand`, driven by a PunchHandler on the returned root. Pass the main
/// camera's transform as parent so the arm stays at the bottom of the view.
pl::GameObject& buildPunchArm(pl::Transform* parent, const PunchArmSettings& settings);

/// A full-screen, invisible field that takes presses; build it before the buttons so they lie on top.
FixedTouchField& buildTouchField(pl::Transform& canvas);

/// The aiming mark, hidden until the first press. Its anchors sit on the pivot of a full-screen holder,
/// so a point in the holder's rectangle is directly its anchored position.
pl::RectTransform& buildCrossAir(pl::Transform& canvas);
