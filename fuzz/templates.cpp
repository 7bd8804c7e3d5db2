// Template descriptions, with the motion components they may name, instantiated in a headless engine.
#include "FuzzInput.h"
#include "platform/anim/AnimationTemplates.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Template.h"
#include "platform/json/Json.h"

namespace {
pl::Engine& engine() {
    static pl::Engine* e = [] {
        pl::Application::setDataDirectory(plfuzz::scratchDir());
        pl::Application::setHeadless(true);
        pl::EngineConfig config;
        config.fixedFrameDt = 0.02f;
        config.targetFrameRate = 0;
        auto* made = new pl::Engine(config);  // lives for the process, as in the game
        pl::registerAnimationComponents();
        return made;
    }();
    return *e;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    pl::Engine& e = engine();
    pl::Json::Value description;
    if (!pl::Json::parse(plfuzz::text(data, size), description)) return 0;
    if (pl::InstantiateResult r = pl::Templates::instantiateDescription(description); r) {
        e.runFrames(2);
        pl::destroyImmediate(r.object);
    }
    return 0;
}
