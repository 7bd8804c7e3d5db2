/*
 * Loads the game's data and hands it to builders that run later. The levels, scene settings and
 * feedback are all read before the first template is registered, so a bad file leaves neither
 * templates nor a game scene behind. The level names collected on the way link the two halves:
 * they register the templates and tell the scene which levels it has.
 */
#include "content/GameContent.h"

#include <vector>

#include "content/MonetizationContent.h"
#include "content/clips/GameClips.h"
#include "content/data/FeedbackConfig.h"
#include "content/data/LevelTemplateLoader.h"
#include "content/prefabs/AppOpenStandbyOverlay.h"
#include "content/prefabs/LevelBuilder.h"
#include "content/scene/FeedbackManagers.h"
#include "content/scene/FeedbackSettingsPanel.h"
#include "content/scene/GameScene.h"
#include "content/scene/PrivacyOptionsButton.h"
#include "game/feedback/SettingsPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace content {

std::string registerGameContent(const std::filesystem::path& assetDir) {
    registerGameClips();  // the level templates name them
    LevelLoadResult loaded = loadLevelTemplates(assetDir / "levels");
    if (!loaded) return loaded.error;
    GameSceneSettings settings;
    if (std::string error = readGameSceneSettings(assetDir / "scenes" / "game.json", settings); !error.empty())
        return error;
    FeedbackConfig feedback;
    if (std::string error = loadFeedbackConfig(assetDir / "scenes" / "feedback.json", feedback); !error.empty())
        return error;

    std::vector<std::string> names;
    for (LevelTemplate& t : loaded.levels) {
        // Must be taken before `t` is moved into the builder below. A file levels/07.json becomes
        // "Levels/07".
        std::string name = "Levels/" + std::filesystem::path(t.file).stem().string();
        pl::Templates::registerBuilder(
            name, [t = std::move(t)](pl::Transform* parent) -> pl::GameObject& { return buildLevel(t, parent); });
        names.push_back(std::move(name));
    }
    // Captured by copy, because the builder runs after this function's locals are gone.
    pl::SceneManager::registerScene(kGameSceneIndex, "Game", [settings, feedback, names](pl::Scene&) {
        buildRatingPrompts();
        buildGameContentScene(settings, feedback, names);
    });
    return {};
}

void buildGameContentScene(const GameSceneSettings& settings, const FeedbackConfig& feedback,
                           const std::vector<std::string>& levels) {
    buildFeedbackManagers(feedback);  // the sound and particle managers the game reaches
    const GameUi ui = buildGameScene(settings, levels);
    const SettingsScreen settingsScreen = buildSettingsPanel(*ui.canvas, feedback);
    // The button goes into the child with this name; without such a child none is built.
    for (const auto& child : settingsScreen.panel->gameObject().children())
        if (child->name() == kSettingsBodyName) buildPrivacyOptions(*ui.canvas, *child);
    addPopIn(*ui.winPanel, feedback);
    // The win ribbon lies over the top row, the settings gear included.
    pl::GameObject& celebration = pl::Ui::createElement("Celebration", *ui.canvas, {0, 0});
    celebration.getComponent<pl::RectTransform>()->stretch();
    // false keeps the panel's local placement under the new parent instead of its world position.
    ui.winPanel->transform().setParent(&celebration.transform(), false);
    // Created last on the canvas, after the celebration layer.
    buildAppOpenStandby(*ui.canvas);
}

}  // namespace content
