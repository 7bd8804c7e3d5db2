/*
 * Turns parsed options into a process exit code. run() does the outer work in a fixed order: quit
 * handlers, data folder, store open, the run itself, store close. runWithStore() lies in between
 * and checks its input before any engine exists, so a bad profile or scene name costs one line on
 * stderr and code 2. It then drives one engine frame by frame until a quit, a signal, a frame
 * limit, a finished script or a taken screenshot. The engine and its runtime are locals there, so
 * they are gone before run() closes the store.
 */
#include "app/Runner.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/PlatformRuntime.h"
#include "app/QuitSignals.h"
#include "content/GameContent.h"
#include "content/MonetizationContent.h"
#include "content/clips/GameClips.h"
#include "content/demo/AdPreview.h"
#include "content/demo/AdTestScene.h"
#include "content/demo/CharactersGallery.h"
#include "content/demo/DemoScene.h"
#include "content/demo/DemoUi.h"
#include "content/demo/RatingPanelDemo.h"
#include "content/scene/GameScene.h"
#include "content/scene/LaunchScene.h"
#include "content/tools/AutoAccept.h"
#include "content/tools/AutoPlayer.h"
#include "content/tools/ButtonPress.h"
#include "content/tools/ScriptPlayer.h"
#include "content/tools/ValidateLevels.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/Screenshot.h"
#include "platform/services/AnalyticsLog.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/DeviceStore.h"
#include "platform/services/MonetizationHelper.h"
#include "platform/services/SimScreen.h"
#include "platform/store/DataFolder.h"
#include "platform/store/LostWrites.h"
#include "platform/store/Prefs.h"

namespace app {
namespace {

// Needs the store open. Prints one entry a line as key, type and value, separated by tabs.
int printPrefs() {
    for (const auto& e : pl::Prefs::all())
        std::printf("%s\t%s\t%s\n", e.key.c_str(), pl::Prefs::typeName(e.type), e.value.c_str());
    return 0;
}

// Scenes for --scene besides the game, which is registered by the game's content.
struct NamedScene {
    const char* name;
    // Empty for a scene that registers itself from its assets. runWithStore() tests it first, as
    // calling an empty std::function throws.
    std::function<void(pl::Scene&, const Options&)> build;
    /// Scenes with a scene file register themselves at the index: the reader's error, else empty.
    std::function<std::string(int buildIndex)> registerFromAssets = {};
};
// One index serves every named scene, because a run loads just one of them.
constexpr int kNamedSceneIndex = 100;
// Counted from the last frame on which a cover was seen: a cover last seen at frame 40 holds
// presses back until frame 50.
constexpr int kFramesAfterCover = 10;

// The table is built on first use and lives until the process ends, so the pointers findScene()
// returns stay valid in the scene builder that captures one.
const std::vector<NamedScene>& namedScenes() {
    static const std::vector<NamedScene> all = {
        {"empty", [](pl::Scene&, const Options&) {}},
        {"demo",
         [](pl::Scene& s, const Options&) {
             content::buildDemoScene(s);
             content::addDemoUi();
         }},
        {"characters", [](pl::Scene& s, const Options&) { content::buildCharactersGallery(s); }},
        {"adpreview", [](pl::Scene& s, const Options& o) { content::buildAdPreview(s, o.bannerPosition); }},
        {"adtest",
         {},
         [](int index) { return content::registerAdTestScene(pl::Application::assetDirectory(), index); }},
        {"rating", [](pl::Scene&, const Options&) { content::buildRatingPanelDemo(); }},
    };
    return all;
}

// Matches the exact name, else returns null. "game" is not in the table and gives null too, so the
// caller must sort it out first.
const NamedScene* findScene(const std::string& name) {
    for (const auto& s : namedScenes())
        if (name == s.name) return &s;
    return nullptr;
}

// For the error message; "game" is put in front by hand because the table lacks it: "game, empty,
// demo, ...".
std::string sceneNames() {
    std::string names = "game";
    for (const auto& s : namedScenes()) names += ", " + std::string(s.name);
    return names;
}

// A fixed step replaces the frame rate target: fixedDt 0.02 gives a target of 0, and fixedDt 0
// gives 60.
pl::EngineConfig engineConfig(const Options& o) {
    pl::EngineConfig config;
    config.fixedFrameDt = o.fixedDt;
    config.targetFrameRate = o.fixedDt > 0 ? 0 : 60;
    return config;
}

// Gives the level check a function that boots a headless runtime on an engine it is handed. The
// shared_ptr<void> hides the type but still runs PlatformRuntime's destructor. The runtime keeps a
// reference to that engine, so it must be released before the engine is.
int validate(const Options& o) {
    const content::GameBoot boot = [](pl::Engine& engine) -> std::shared_ptr<void> {
        return std::make_shared<PlatformRuntime>(engine, true, false);
    };
    pl::EngineConfig config = engineConfig(o);
    if (config.fixedFrameDt <= 0) config.fixedFrameDt = 0.02f;  // a check must not depend on the machine's speed
    return content::validateLevels(pl::Application::assetDirectory(), config, boot, stdout);
}

// One name for both the entry checked in useDataFolder() and the cache folder set in run(), so the
// two cannot drift apart.
constexpr const char* kShaderCache = "shader-cache";

// Resolves the folder once and refuses a link or a non-regular file where the game keeps a file.
std::string useDataFolder(std::filesystem::path& dir) {
    // `dir` is overwritten only when resolving succeeds; from then on the run uses the resolved
    // path and does not resolve it again.
    pl::DataFolder folder = pl::resolveDataFolder(dir);
    if (!folder.error.empty()) return folder.error;
    dir = folder.dir;
    return pl::checkDataEntries(dir, {{pl::AnalyticsLog::kFile},
                                      {pl::DeviceStore::kFile},
                                      {pl::MonetizationHelper::kAdvertisingIdFile},
                                      {pl::MonetizationHelper::kLogFile},
                                      {kShaderCache, true}});
}

// Says on stderr, whatever the log switch, when stored values are lost.
bool closeStore() {
    // A false result makes run() return kExitUnsaved in place of the run's own code.
    const pl::StoreResult closed = pl::Prefs::close();
    if (!closed) std::fprintf(stderr, "%s\n", closed.message.c_str());
    return closed.ok;
}

// Everything between opening and closing the store.
int runWithStore(const Options& o) {
    // Listing the values needs only the open store, so it comes before the profile and scene
    // checks, which could otherwise end the run.
    if (o.printPrefs) return printPrefs();

    // A profile already in the options (a scenario's) wins over any file. Only a file named by the
    // user may be a pipe; the default one from the assets may not.
    const auto profileFile =
        o.profile.empty() ? pl::Application::assetDirectory() / "profiles" / "default.json" : o.profile;
    pl::DeviceProfile profile;
    if (o.device)
        profile = *o.device;
    else if (auto loaded = pl::DeviceProfile::load(profileFile, profile, {.pipeAllowed = !o.profile.empty()});
             !loaded) {
        std::fprintf(stderr, "%s\n", loaded.message.c_str());
        return 2;
    }
    pl::DeviceProfile::setCurrent(profile);
    pl::Application::setDeviceLanguage(profile.systemLanguage);
    pl::Application::setDeviceMemoryMB(profile.services.memoryMB);
    content::registerGameClips();

    // Without --scene the game starts, as a phone does, in the launch scene.
    const bool launch = o.scene.empty() && !o.validateLevels;
    // With no --scene both flags are true; "--scene game" gives game without launch, as does
    // --validate-levels alone; "--scene demo" gives neither and needs a table entry.
    const bool game = o.scene.empty() || o.scene == "game";
    const NamedScene* named = game ? nullptr : findScene(o.scene);
    if (!game && !named) {
        std::fprintf(stderr, "unknown scene \"%s\" (expected one of: %s)\n", o.scene.c_str(), sceneNames().c_str());
        return 2;
    }
    if ((o.autoplay || o.validateLevels) && !game) {
        std::fprintf(stderr, "--autoplay and --validate-levels play the game scene, not \"%s\"\n", o.scene.c_str());
        return 2;
    }
    if (const std::string error = content::registerMonetizationContent(pl::Application::assetDirectory());
        !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (game) {
        if (const std::string error = content::registerGameContent(pl::Application::assetDirectory()); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    if (launch) {
        if (const std::string error = content::registerLaunchContent(pl::Application::assetDirectory());
            !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    // For a scene kept in a scene file; it takes the same index that loadScene() is given further
    // down.
    if (named && named->registerFromAssets) {
        if (const std::string error = named->registerFromAssets(kNamedSceneIndex); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    // Comes after the checks that return 2, so a mistyped scene name does not cost the player the
    // stored values. The log switch below is read after it and so sees the store already emptied.
    if (o.reset) pl::Prefs::deleteAll();

    // The engine's own log runs only while "UseLogs" is 1, and always in development.
    pl::Log::setEnabled(o.dev || pl::Prefs::getInt("UseLogs") == 1);
    // Tests whether a seed was given, not its value, so a seed of 0 counts.
    if (o.seed)
        pl::Random::seed(*o.seed);
    else
        pl::Random::seedFromClock();
    if (o.validateLevels) {
        // The level check does not poll quitSignal(), so the first signal must end the process by
        // its default action.
        restoreQuitSignals();
        return validate(o);
    }

    // Declared before the runtime, which holds a reference to it: locals are destroyed in reverse
    // order, so the engine goes last.
    pl::Engine engine(engineConfig(o));
    pl::WindowConfig window;
    window.width = o.window.width;
    window.height = o.window.height;
    PlatformRuntime runtime(engine, o.headless, !o.screenshot.empty(), window);
    if (o.script) o.script->begin();
    pl::SimScreen::setDensity(static_cast<float>(profile.services.screenWidthDp));
    // A run driven by --press has nobody at the window to close its ads.
    pl::SimScreen::setAttended(runtime.hasWindow() && !o.autoplay && o.presses.empty());
    if (game) {
        pl::SceneManager::loadScene(launch ? content::kLaunchSceneIndex : content::kGameSceneIndex);
    } else {
        // A scene without a build function has registered itself at this index above. The builder
        // captures `o` by reference, which run() keeps alive past the engine.
        if (named->build)
            pl::SceneManager::registerScene(kNamedSceneIndex, o.scene,
                                            [&o, named](pl::Scene& s) { named->build(s, o); });
        pl::SceneManager::loadScene(kNamedSceneIndex);
    }
    engine.runFrame();  // the load happens at the end of this frame
    // Started after the load frame, so the scene is there. A level count of 0 or less means 1, the
    // same rule as for `wanted` below.
    content::AutoPlayer* bot = o.autoplay ? &content::startAutoplay(o.levels > 0 ? o.levels : 1) : nullptr;
    if (o.autoplay && launch) content::startAutoAccept();

    if (!o.screenshot.empty()) pl::Screenshot::request(o.screenshot, o.frames ? *o.frames : 1);
    auto press = o.presses.begin();
    int pressFrom = 0;  // presses wait until the app has handled the end of the last cover
    // Starts at 1 because the load frame above counts: with --frames 30 the body runs for 1 to 29,
    // 30 frames in all. A signal is noticed here between frames, so a frame under way is
    // completed.
    for (int frame = 1; !engine.quitRequested() && !quitSignal(); ++frame) {
        if (o.frames && frame >= *o.frames) break;
        // With neither a frame limit nor a bot, the screenshot is the run's only goal, so the run
        // ends once it is no longer pending.
        if (!o.frames && !o.autoplay && !o.screenshot.empty() && !pl::Screenshot::pending()) break;
        // Under a cover (a full-screen ad) no press reaches the app: a due press waits for it to go and for
        // its closing callbacks, as a finger would.
        if (pl::SimScreen::covered()) pressFrom = pl::Time::frameCount() + kFramesAfterCover;
        const bool canPress = pl::Time::frameCount() >= pressFrom;
        if (o.script) {
            // Called on every frame, also while presses are held back, and told which of the two
            // it is. A finished script ends the loop before another frame runs.
            o.script->beforeFrame(engine, canPress);
            if (o.script->finished()) break;
        }
        // Walks the list in order, so an entry waits behind those before it. The test is <= and
        // not ==, so a press due at frame 42 under a cover still goes out at frame 50, together
        // with others that came due meanwhile.
        for (; canPress && press != o.presses.end() && press->frame <= pl::Time::frameCount(); ++press) {
            if (!content::pressButton(press->name)) {
                std::fprintf(stderr, "--press: no button \"%s\" takes presses at frame %d\n", press->name.c_str(),
                             pl::Time::frameCount());
                return 2;
            }
        }
        engine.runFrame();
    }
    if (o.script) o.script->end();
    if (!o.screenshot.empty()) {
        // The frame limit can end the loop with the shot still pending; one more frame lets it be
        // taken.
        if (pl::Screenshot::pending()) engine.runFrame();
        if (const auto& shot = pl::Screenshot::lastResult(); !shot) {
            std::fprintf(stderr, "%s\n", shot.message.c_str());
            return 2;
        }
    }
    const int wanted = o.levels > 0 ? o.levels : 1;
    // A shortfall gives code 1 however the run ended. The message names a signal first, then the
    // frame limit, then the window: "--frames 500 ended the run with 2 won of the 3 levels asked".
    if (bot && bot->won() < wanted) {
        // A bot that gave up has said why; one stopped from outside has not.
        if (!bot->finished()) {
            const std::string by = quitSignal()         ? "a quit signal"
                                   : o.frames && !engine.quitRequested() ? "--frames " + std::to_string(*o.frames)
                                                                        : "the window's quit";
            std::fprintf(stderr, "autoplay: %s ended the run with %d won of the %d %s asked\n", by.c_str(), bot->won(),
                         wanted, wanted == 1 ? "level" : "levels");
        }
        return 1;
    }
    return 0;
}

}  // namespace

int run(const Options& given) {
    // A scenario calls run() once per launch: this clears the noted signal and arms the handlers
    // again, since each one resets itself after use.
    installQuitSignals();
    pl::LostWrites::clear();
    // A copy, because useDataFolder() puts the resolved folder into it.
    Options o = given;
    pl::Application::setDev(o.dev);
    // Validation plays from a fresh state in memory: it leaves the player's data folder as it found it.
    const bool usesStore = !o.validateLevels || o.printPrefs;
    if (usesStore) {
        if (const std::string error = useDataFolder(o.dataDir); !error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
    }
    pl::Application::setDataDirectory(o.dataDir);
    // Without the store a default result stands in for a successful open.
    if (auto opened = usesStore ? pl::Prefs::open(o.dataDir) : pl::OpenResult{}; !opened) {
        std::fprintf(stderr, "%s\n", opened.message.c_str());
        return 2;
    }
    if (usesStore) pl::ProgramCache::setDirectory(o.dataDir / kShaderCache);
    const int code = runWithStore(o);
    // The first cause that applies decides the code: unsaved values, then a signal, then the run's
    // own result. A bot stopped short by SIGINT (2) gives 130 and not 1, but 3 if the store could
    // not be closed properly.
    if (usesStore && !closeStore()) return kExitUnsaved;
    if (pl::LostWrites::any()) return kExitUnsaved;
    if (const int signal = quitSignal()) return 128 + signal;
    return code;
}

}  // namespace app
