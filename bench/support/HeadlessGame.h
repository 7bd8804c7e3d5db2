#pragma once
// The game scene of one level, headless on a fixed step, for benchmarks that price a game frame.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/PlatformRuntime.h"
#include "content/GameContent.h"
#include "content/clips/GameClips.h"
#include "content/data/FeedbackConfig.h"
#include "content/data/LevelTemplateLoader.h"
#include "content/scene/FeedbackManagers.h"
#include "content/scene/GameScene.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/store/SettingsReader.h"

namespace bench {

/// The shipped level templates, game scene values and feedback tables.
struct GameAssets {
    std::filesystem::path dir = pl::Application::assetDirectory();
    content::LevelLoadResult levels;
    content::GameSceneSettings settings;
    content::FeedbackConfig feedback;

    /// Reads them all (the game's clips registered first: the templates name them); says which bench
    /// could not, on stderr.
    bool read(const char* bench) {
        content::registerGameClips();
        levels = content::loadLevelTemplates(dir / "levels");
        const bool ok = levels && pl::Settings::readFile(dir / "scenes" / "game.json", settings) &&
                        content::loadFeedbackConfig(dir / "scenes" / "feedback.json", feedback).empty();
        if (!ok) std::fprintf(stderr, "%s: cannot read the game's assets\n", bench);
        return ok;
    }
};

/// An engine with the platform's services, the game's content and feedback managers, and the game scene
/// built with `level` (as "Levels/<template>") only, five frames in. With `draw`, frames are rendered
/// into a window (offscreen where there is no display).
class HeadlessGame {
public:
    HeadlessGame(const GameAssets& assets, const std::string& level, float dt, bool draw = false)
        : engine_(config(dt)), runtime_(engine_, !draw, draw) {
        pl::Log::setEnabled(false);
        if (!content::registerGameContent(assets.dir).empty()) return;
        content::buildFeedbackManagers(assets.feedback);
        const std::vector<std::string> one{level};
        const content::GameSceneSettings settings = assets.settings;
        pl::SceneManager::registerScene(content::kGameSceneIndex, "Game",
                                        [settings, one](pl::Scene&) { content::buildGameScene(settings, one); });
        pl::SceneManager::loadScene(content::kGameSceneIndex);
        engine_.runFrames(5);
        built_ = true;
    }

    bool built() const { return built_; }
    pl::Engine& engine() { return engine_; }

private:
    static pl::EngineConfig config(float dt) {
        pl::EngineConfig c;
        c.fixedFrameDt = dt;
        c.targetFrameRate = 0;
        return c;
    }

    pl::Engine engine_;
    app::PlatformRuntime runtime_;
    bool built_ = false;
};

}  // namespace bench
