#include "tools/ValidateLevels.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/GameContent.h"
#include "content/data/FeedbackConfig.h"
#include "content/data/LevelTemplateLoader.h"
#include "content/scene/GameScene.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelData.h"
#include "game/flow/LevelManager.h"
#include "game/punch/PunchHandler.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/json/Json.h"
#include "platform/json/SettingsReader.h"
#include "platform/render/SceneCapture.h"
#include "platform/store/Prefs.h"
#include "tools/AutoPlayer.h"
#include "tools/ButtonContrast.h"
#include "tools/FramingCheck.h"
#include "tools/PartsUnderButtons.h"

namespace content {
namespace {

constexpr int kFramesToBuild = 10;
constexpr float kLayoutSeconds = 2;  ///< game seconds of idling in which no part may pass under a button
constexpr int kCaptureDivisor = 2;   ///< the contrast check draws the scene at half the screen's size

struct Outcome {
    bool won = false;
    int punches = 0;
    std::vector<std::string> reasons;
};

/// Runs frames until the game scene's first level stands.
bool levelBuilt(pl::Engine& engine) {
    for (int frame = 0; frame < kFramesToBuild; ++frame) {
        engine.runFrame();
        if (GameManager::instance && GameManager::instance->levelManager->currentSpawnLevel) return true;
    }
    return false;
}

void addOnce(std::vector<std::string>& reasons, std::string reason) {
    if (std::find(reasons.begin(), reasons.end(), reason) == reasons.end()) reasons.push_back(std::move(reason));
}

std::string twoDecimals(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

/// The opening drawn without the UI, against which every button must read.
std::vector<std::string> contrastFaults(pl::SceneCapture& capture, const std::string& at) {
    const int width = pl::Screen::width() / kCaptureDivisor, height = pl::Screen::height() / kCaptureDivisor;
    const SceneFrame frame{capture.capture(width, height), width, height, 1.f / kCaptureDivisor};
    std::vector<std::string> faults;
    if (frame.rgba.empty()) return {"the opening could not be drawn offscreen" + at};
    for (const LowContrastButton& b : findLowContrastButtons(frame))
        faults.push_back("contrast " + b.button + " " + twoDecimals(b.ratio) + at);
    return faults;
}

/// The opening frame must show the characters big and central. A press on a button would run the
/// button, so the level could be left without being won; and the banner's strip hides what lies under
/// it. The characters move as they idle: those checks follow them for a while before anyone plays.
/// Faults on the game's own window read as they always have; on other aspects they name it.
std::vector<std::string> layoutFaults(pl::Engine& engine, pl::SceneCapture& capture, const ScreenAspect& aspect,
                                      bool ownWindow) {
    const GameManager& game = *GameManager::instance;
    const LevelData& level = *game.levelManager->currentSpawnLevel;
    const pl::Transform& fist = *game.punchHandler->hand;
    const std::string at = std::string(" at ") + aspect.name;
    std::vector<std::string> reasons;
    for (const std::string& fault : openingFaults(level, *game.mainCamera, fist)) addOnce(reasons, fault + at);
    for (const std::string& fault : contrastFaults(capture, at)) addOnce(reasons, fault);
    const float until = pl::Time::time() + kLayoutSeconds;
    do {
        for (const PartUnderButton& p : findPartsUnderButtons(level, *game.mainCamera))
            addOnce(reasons, p.part + " lies under the \"" + p.button + "\" button" + (ownWindow ? "" : at));
        for (const std::string& fault : bannerStripFaults(level, *game.mainCamera, fist)) addOnce(reasons, fault + at);
        engine.runFrame();
    } while (pl::Time::time() < until);
    return reasons;
}

/// One level of the game scene, played by the autoplay bot.
Outcome play(pl::Engine& engine) {
    AutoPlayer& bot = startAutoplay(1, nullptr);
    // A little past the bot's own limit, in case the level never even starts.
    while (!bot.finished() && pl::Time::time() < AutoPlayer::kGiveUpSeconds + 5) engine.runFrame();
    Outcome o{bot.won() == 1, bot.punches(), {}};
    if (!o.won) {
        const std::string why =
            bot.failure().empty()
                ? "not won after " + std::to_string(static_cast<int>(AutoPlayer::kGiveUpSeconds)) + " seconds"
                : bot.failure();
        o.reasons.push_back(why + ", " + std::to_string(o.punches) + " punches");
    }
    return o;
}

/// Values held in memory come back after the runs, which each start from none. Every engine's end has
/// emptied the closed store's memory already; clearing it again here would be applied to the file at the
/// next open.
void restore(const std::vector<pl::Prefs::Entry>& saved) {
    for (const pl::Prefs::Entry& e : saved) {
        switch (e.type) {
            case pl::Prefs::Entry::Type::Int: pl::Prefs::setInt(e.key, std::stoi(e.value)); break;
            case pl::Prefs::Entry::Type::Float: pl::Prefs::setFloat(e.key, std::stof(e.value)); break;
            case pl::Prefs::Entry::Type::String: pl::Prefs::setString(e.key, e.value); break;
        }
    }
}

/// The screen's size comes back after the runs on each phone aspect.
struct SavedScreen {
    ~SavedScreen() { pl::Screen::setSize(width, height); }
    int width = pl::Screen::width(), height = pl::Screen::height();
};

/// The runs' analytics and logs stay in memory: the player's data folder is not written.
struct NoDataDirectory {
    NoDataDirectory() { pl::Application::setDataDirectory({}); }
    ~NoDataDirectory() { pl::Application::setDataDirectory(saved); }
    std::filesystem::path saved = pl::Application::dataDirectory();
};

}  // namespace

int validateLevels(const std::filesystem::path& assetDir, const pl::EngineConfig& config, const GameBoot& boot,
                   std::FILE* out) {
    if (pl::Prefs::isOpen()) {
        std::fprintf(out, "- - FAIL the stored preferences are open: validation would write into them\n");
        return 2;
    }
    LevelLoadResult loaded = loadLevelTemplates(assetDir / "levels");
    GameSceneSettings settings;
    FeedbackConfig feedback;
    std::string error = loaded.error;
    if (error.empty())
        if (pl::JsonResult result = pl::Settings::readFile(assetDir / "scenes" / "game.json", settings); !result)
            error = result.message;
    if (error.empty()) error = loadFeedbackConfig(assetDir / "scenes" / "feedback.json", feedback);
    if (!error.empty()) {
        std::fprintf(out, "- - FAIL %s\n", error.c_str());
        return 2;
    }
    pl::SceneCapture capture;
    int widest = 0, tallest = 0;
    for (const ScreenAspect& aspect : kScreenAspects) {
        widest = std::max(widest, aspect.width);
        tallest = std::max(tallest, aspect.height);
    }
    if (const pl::RenderResult opened = capture.open(widest / kCaptureDivisor, tallest / kCaptureDivisor); !opened) {
        std::fprintf(out, "- - FAIL the levels cannot be drawn offscreen for the contrast check: %s\n",
                     opened.message.c_str());
        return 2;
    }
    const std::vector<pl::Prefs::Entry> saved = pl::Prefs::all();
    const bool logging = pl::Log::enabled();
    const NoDataDirectory noDataDirectory;
    const SavedScreen screen;
    int failed = 0;
    for (size_t i = 0; i < loaded.levels.size(); ++i) {
        const std::string file = std::filesystem::path(loaded.levels[i].file).filename().string();
        Outcome o;
        // The first aspect is the game's own window, where the bot plays when the layout holds there.
        for (const ScreenAspect& aspect : kScreenAspects) {
            const bool ownWindow = &aspect == &kScreenAspects[0];
            pl::Engine engine(config);
            std::shared_ptr<void> modules = boot(engine);
            pl::Screen::setSize(aspect.width, aspect.height);
            pl::Log::setEnabled(false);  // the report is the only output
            pl::Prefs::deleteAll();
            std::vector<std::string> reasons;
            if (std::string e = registerGameContent(assetDir); !e.empty()) reasons.push_back(e);
            if (reasons.empty()) {
                // This template alone makes up the level list, so the game opens on it.
                const std::vector<std::string> one{"Levels/" + std::filesystem::path(file).stem().string()};
                pl::SceneManager::registerScene(kGameSceneIndex, "Game", [settings, feedback, one](pl::Scene&) {
                    buildGameContentScene(settings, feedback, one);
                });
                pl::SceneManager::loadScene(kGameSceneIndex);
                if (!levelBuilt(engine)) reasons.push_back("the level was never built");
                if (reasons.empty()) reasons = layoutFaults(engine, capture, aspect, ownWindow);
            }
            o.reasons.insert(o.reasons.end(), reasons.begin(), reasons.end());
            if (ownWindow && o.reasons.empty()) o = play(engine);
            engine.unloadAll();
        }
        o.won = o.won && o.reasons.empty();
        if (o.won) std::fprintf(out, "%zu %s ok punches %d\n", i, file.c_str(), o.punches);
        for (const std::string& reason : o.reasons)
            std::fprintf(out, "%zu %s FAIL %s\n", i, file.c_str(), reason.c_str());
        std::fflush(out);
        failed += !o.won;
    }
    restore(saved);
    pl::Log::setEnabled(logging);
    return failed ? 1 : 0;
}

}  // namespace content
