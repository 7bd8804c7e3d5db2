#pragma once
// The aiming component's values set in the game scene (assets/scenes/game.json).
#include "platform/json/SettingsFields.h"
#include "platform/physics/Physics.h"

struct HitAbleSettings {
    pl::LayerMask layerMask = pl::Physics::kAllLayers;  ///< layers the aiming cast can hit
    float forceApply = 40;                              ///< impulse a punch gives a character's body part, N·s
    float minScale = 0.5f;                              ///< crosshair scale on a far surface
    float maxScale = 1.5f;     ///< crosshair scale on a near surface, and while the cast finds nothing
    float maxDistance = 10;    ///< world units from the camera at which the crosshair reaches minScale
    float playerHitScale = 2;  ///< crosshair scale on a character

    template <class V>
    void fields(V& v) {
        v("layerMask", layerMask);
        v("forceApply", forceApply, pl::Settings::Range{0, 1e5});
        v("minScale", minScale, pl::Settings::Range{0.01, 100});
        v("maxScale", maxScale, pl::Settings::Range{0.01, 100});
        v("maxDistance", maxDistance, pl::Settings::Range{0.01, 1e4});
        v("playerHitScale", playerHitScale, pl::Settings::Range{0.01, 100});
    }
};
