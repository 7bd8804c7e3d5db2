#include "app/Runner.h"

#include <cstdio>
#include <iostream>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/store/Prefs.h"

namespace app {
namespace {

int printPrefs() {
    for (const auto& e : pl::Prefs::all())
        std::printf("%s\t%s\t%s\n", e.key.c_str(), pl::Prefs::typeName(e.type), e.value.c_str());
    return 0;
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
    if (!o.profile.empty()) return notAvailable("--profile");
    if (!o.screenshot.empty()) return notAvailable("--screenshot");
    if (!o.scene.empty() && o.scene != "empty") return notAvailable("--scene");
    if (o.reset) pl::Prefs::deleteAll();

    // The engine's own log runs only while "UseLogs" is 1, and always in development.
    pl::Log::setEnabled(o.dev || pl::Prefs::getInt("UseLogs") == 1);
    if (o.seed)
        pl::Random::seed(*o.seed);
    else
        pl::Random::seedFromClock();

    pl::Application::setHeadless(true);
    pl::EngineConfig config;
    config.fixedFrameDt = o.fixedDt;
    config.targetFrameRate = o.fixedDt > 0 ? 0 : 60;
    pl::Engine engine(config);

    for (int frame = 0; !engine.quitRequested(); ++frame) {
        if (o.frames && frame >= *o.frames) break;
        engine.runFrame();
    }
    return 0;
}

}  // namespace app
