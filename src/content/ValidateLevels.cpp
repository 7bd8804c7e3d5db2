/*
 * Plays each level template with the autoplay bot and prints one result line per level. All data
 * is read up front, so a broken file ends the run before any stored preference is touched. Each
 * level then gets its own engine, emptied preferences and a level list of one entry. Preferences
 * and the logging switch are global, so both are saved before the loop and put back after it.
 */
#include "content/ValidateLevels.h"

#include <string>
#include <vector>

#include "content/AutoPlayer.h"
#include "content/FeedbackConfig.h"
#include "content/FeedbackManagers.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "content/LevelTemplateLoader.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/Json.h"
#include "platform/store/SettingsReader.h"
#include "platform/store/Prefs.h"

namespace content {
namespace {

struct Outcome {
    bool won = false;
    int punches = 0;
    std::string reason;
};

/// One level of the game scene, played by the autoplay bot.
Outcome play(pl::Engine& engine) {
    // The loop below steps frames by hand until the bot finishes or game time runs out; the limit
    // is measured in pl::Time, not in wall-clock time.
    AutoPlayer& bot = startAutoplay(1, nullptr);
    // A little past the bot's own limit, in case the level never even starts.
    while (!bot.finished() && pl::Time::time() < AutoPlayer::kGiveUpSeconds + 5) engine.runFrame();
    Outcome o{bot.won() == 1, bot.punches(), {}};
    if (!o.won)
        o.reason = "not won after " + std::to_string(static_cast<int>(AutoPlayer::kGiveUpSeconds)) + " seconds, " +
                   std::to_string(o.punches) + " punches";
    return o;
}

/// The player's stored progress and settings come back after the runs, which each start from none.
void restore(const std::vector<pl::Prefs::Entry>& saved) {
    // Clearing first removes keys that the runs added and the saved list does not contain.
    pl::Prefs::deleteAll();
    for (const pl::Prefs::Entry& e : saved) {
        // Entries carry their value as text, so numbers are parsed back and written with the
        // setter of their original type.
        switch (e.type) {
            case pl::Prefs::Entry::Type::Int: pl::Prefs::setInt(e.key, std::stoi(e.value)); break;
            case pl::Prefs::Entry::Type::Float: pl::Prefs::setFloat(e.key, std::stof(e.value)); break;
            case pl::Prefs::Entry::Type::String: pl::Prefs::setString(e.key, e.value); break;
        }
    }
}

}  // namespace

int validateLevels(const std::filesystem::path& assetDir, const pl::EngineConfig& config, const GameBoot& boot,
                   std::FILE* out) {
    LevelLoadResult loaded = loadLevelTemplates(assetDir / "levels");
    GameSceneSettings settings;
    FeedbackConfig feedback;
    std::string error = loaded.error;
    if (error.empty())
        if (pl::JsonResult result = pl::Settings::readFile(assetDir / "scenes" / "game.json", settings); !result) error = result.message;
    if (error.empty()) error = loadFeedbackConfig(assetDir / "scenes" / "feedback.json", feedback);
    if (!error.empty()) {
        std::fprintf(out, "- - FAIL %s\n", error.c_str());
        return 2;
    }
    // Must be taken before the loop, whose first pass already deletes everything.
    const std::vector<pl::Prefs::Entry> saved = pl::Prefs::all();
    const bool logging = pl::Log::enabled();
    int failed = 0;
    for (size_t i = 0; i < loaded.levels.size(); ++i) {
        const std::string file = std::filesystem::path(loaded.levels[i].file).filename().string();
        Outcome o;
        {
            // The inner scope ends the engine before the next level starts. The modules are
            // declared after the engine and so are released before it.
            pl::Engine engine(config);
            std::shared_ptr<void> modules = boot(engine);
            pl::Log::setEnabled(false);  // the report is the only output
            pl::Prefs::deleteAll();
            // Repeated for every level because each one starts on a new engine. A failure here
            // skips the play and becomes the level's reason.
            if (std::string e = registerGameContent(assetDir); !e.empty()) o.reason = e;
            if (o.reason.empty()) {
                buildFeedbackManagers(feedback);
                // This template alone makes up the level list, so the game opens on it.
                const std::vector<std::string> one{"Levels/" + std::filesystem::path(file).stem().string()};
                // The lambda holds its own copies of the settings and the list, so it does not
                // depend on the locals of this pass.
                pl::SceneManager::registerScene(kGameSceneIndex, "Game", [settings, one](pl::Scene&) { buildGameScene(settings, one); });
                pl::SceneManager::loadScene(kGameSceneIndex);
                o = play(engine);
            }
            // Called explicitly while the boot modules are still alive, also when registration
            // failed.
            engine.unloadAll();
        }
        if (o.won)
            std::fprintf(out, "%zu %s ok punches %d\n", i, file.c_str(), o.punches);
        else
            std::fprintf(out, "%zu %s FAIL %s\n", i, file.c_str(), o.reason.c_str());
        // Shows each result as soon as its level ends, since a run can take long.
        std::fflush(out);
        failed += !o.won;
    }
    restore(saved);
    pl::Log::setEnabled(logging);
    return failed ? 1 : 0;
}

}  // namespace content
