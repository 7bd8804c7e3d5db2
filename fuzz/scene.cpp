// The game scene's values (assets/scenes/game.json).
#include "FuzzInput.h"
#include "content/data/GameSceneSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::GameSceneSettings settings;
    (void)content::readGameSceneSettings(plfuzz::asFile(data, size), settings);
    // The reader's verdict is dropped, so refusing the input counts as a normal run.
    return 0;
}
