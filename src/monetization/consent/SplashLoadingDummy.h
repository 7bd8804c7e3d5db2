#pragma once
// The launch scene's loading bar: fills over LoadingDuration seconds of game time, then loads the game.
#include "monetization/consent/SplashCallback.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace pl {
class Image;
}

class SplashLoadingDummy : public SplashCallback {
public:
    pl::Ref<pl::Image> LoadingBar;  ///< (scene) filled from 0 to 1
    float LoadingDuration = 7;      ///< (scene) seconds of game time from empty to full
    int SceneToLoadIndex = 0;       ///< (scene) build index of the game scene

    void OnPolicyAccepted() override;
    /// One step per frame; halts with game time.
    pl::Routine LoadNextLevel();
};
