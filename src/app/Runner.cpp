#include "app/Runner.h"

#include <string>
#include <vector>

#include "app/PlatformRuntime.h"

#include <cstdio>
#include <iostream>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/anim/CharactersGallery.h"
#include "platform/render/DemoScene.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/DemoUi.h"
#include "platform/services/DeviceProfile.h"
#include "platform/store/Prefs.h"

namespace app {
namespace {

int printPrefs() {
    for (const auto& e : pl::Prefs::all())
        std::printf("%s\t%s\t%s\n", e.key.c_str(), pl::Prefs::typeName(e.type), e.value.c_str());
    return 0;
}

// Named scenes for --scene; a missing builder means the scene is not built yet.
struct SceneChoice {
    const char* name;
    pl::SceneManager::Builder build;
};
constexpr int kNamedSceneIndex = 100;

const std::vector<SceneChoice>& scenes() {
    static const std::vector<SceneChoice> all = {
        {"", nullptr},  // the game
        {"empty", [](pl::Scene&) {}},
        {"demo",
         [](pl::Scene& s) {
             pl::buildDemoScene(s);
             pl::addDemoUi();
         }},
        {"characters", [](pl::Scene& s) { pl::buildCharactersGallery(s); }},
    };
    return all;
}

const SceneChoice* findScene(const std::string& name) {
    for (const auto& s : scenes())
        if (name == s.name) return &s;
    return nullptr;
}

std::string sceneNames() {
    std::string names;
    for (const auto& s : scenes())
        if (*s.name) names += (names.empty() ? "" : ", ") + std::string(s.name);
    return names;
}

int notAvailable(const char* what) {
    std::fprintf(stderr, "%s: not available yet\n", what);
    return 2;
}

}  // namespace

int run(const Options& o) {
    pl::Application::setDev(o.dev);
    pl::Application::setDataDirectory(o.dataDir);
    if (auto opened = pl::Prefs::open(o.dataDir); !opened) {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return 2;
    }
    struct CloseStore {
        ~CloseStore() { pl::Prefs::close(); }
    } closeStore;

    if (o.printPrefs) return printPrefs();
    if (o.autoplay) return notAvailable("--autoplay");
    if (o.validateLevels) return notAvailable("--validate-levels");
    const auto profileFile = o.profile.empty() ? pl::Application::assetDirectory() / "profiles" / "default.json" : o.profile;
    pl::DeviceProfile profile;
    if (auto loaded = pl::DeviceProfile::load(profileFile, profile); !loaded) {
        std::fprintf(stderr, "%s\n", loaded.message.c_str());
        return 2;
    }
    pl::DeviceProfile::setCurrent(profile);
    const SceneChoice* scene = findScene(o.scene);
    if (!scene) {
        std::fprintf(stderr, "unknown scene \"%s\" (expected one of: %s)\n", o.scene.c_str(), sceneNames().c_str());
        return 2;
    }
    if (!scene->build) return notAvailable(("--scene " + o.scene).c_str());
    if (o.reset) pl::Prefs::deleteAll();

    // The engine's own log runs only while "UseLogs" is 1, and always in development.
    pl::Log::setEnabled(o.dev || pl::Prefs::getInt("UseLogs") == 1);
    if (o.seed)
        pl::Random::seed(*o.seed);
    else
        pl::Random::seedFromClock();

    pl::EngineConfig config;
    config.fixedFrameDt = o.fixedDt;
    config.targetFrameRate = o.fixedDt > 0 ? 0 : 60;
    pl::Engine engine(config);
    PlatformRuntime runtime(engine, o.headless, !o.screenshot.empty());

    pl::SceneManager::registerScene(kNamedSceneIndex, o.scene.empty() ? "game" : o.scene, scene->build);
    pl::SceneManager::loadScene(kNamedSceneIndex);
    engine.runFrame();  // the load happens at the end of this frame

    if (!o.screenshot.empty()) pl::Screenshot::request(o.screenshot, o.frames ? *o.frames : 1);
    for (int frame = 1; !engine.quitRequested(); ++frame) {
        if (o.frames && frame >= *o.frames) break;
        if (!o.frames && !o.screenshot.empty() && !pl::Screenshot::pending()) break;
        engine.runFrame();
    }
    if (!o.screenshot.empty()) {
        if (pl::Screenshot::pending()) engine.runFrame();
        if (const auto& shot = pl::Screenshot::lastResult(); !shot) {
            std::fprintf(stderr, "%s\n", shot.message.c_str());
            return 2;
        }
    }
    return 0;
}

}  // namespace app
