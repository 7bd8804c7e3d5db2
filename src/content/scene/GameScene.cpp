#include "content/scene/GameScene.h"

#include "content/scene/AdsObjects.h"
#include "content/scene/GameUi.h"
#include "game/characters/EnableAnim.h"
#include "game/feedback/HitFeel.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManager.h"
#include "game/flow/RemoteLevelOrder.h"
#include "game/punch/HitAble.h"
#include "game/punch/PunchHandler.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

pl::Camera& buildCamera(const CameraSettings& s) {
    pl::GameObject& go = pl::GameObject::create("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPosition(s.position.value());
    go.transform().setEulerAngles(s.rotation.value());
    auto& camera = go.addComponent<pl::Camera>();
    camera.fieldOfView = s.fieldOfView;
    return camera;
}

/// Shown for the win in front of the camera; it bursts each time it is shown.
pl::ParticleSystem& buildConfetti(pl::Transform& camera) {
    pl::GameObject& go = pl::GameObject::create("Confetti", &camera);
    go.transform().setLocalPosition({0, -1.5f, 6});
    auto& p = go.addComponent<pl::ParticleSystem>();
    p.duration = 2.5f;
    p.burstCount = 150;
    p.lifetime = 2.2f;
    p.startSpeed = 7;
    p.spread = 40;
    p.gravityModifier = 0.5f;
    p.startColor = {1, 0.85f, 0.2f, 1};
    p.endColor = {0.9f, 0.2f, 0.6f, 0};
    p.startSize = 0.16f;
    p.endSize = 0.12f;
    go.setActive(false);
    return p;
}

std::vector<pl::Ref<pl::GameObject>> buildPunchingObjects(const std::vector<PunchingObjectSettings>& list,
                                                          pl::Transform& hand) {
    std::vector<pl::Ref<pl::GameObject>> out;
    for (const PunchingObjectSettings& s : list) {
        pl::GameObject& go = pl::createPrimitive(s.shape, s.name, &hand);
        go.transform().setLocalPosition(s.position.value());
        go.transform().setLocalScale(s.scale.value());
        go.getComponent<pl::MeshRenderer>()->material().color = s.color.value();
        out.emplace_back(&go);
    }
    return out;
}

}  // namespace

GameUi buildGameScene(const GameSceneSettings& s, const std::vector<std::string>& levels) {
    buildAdsObjects(s.Ads);  // before the game: its first level reset asks for a banner
    pl::Camera& camera = buildCamera(s.MainCamera);
    pl::GameObject& light = pl::GameObject::create("Directional Light");
    light.transform().setEulerAngles(s.lightRotation.value());
    light.addComponent<pl::Light>();
    pl::GameObject& levelsParent = pl::GameObject::create("Levels");

    auto* punch = buildPunchArm(&camera.transform(), s.PunchHandler).getComponent<PunchHandler>();
    auto punchingObjects = buildPunchingObjects(s.PunchingObjects, *punch->hand);
    pl::ParticleSystem& confetti = buildConfetti(camera.transform());
    GameUi ui = buildGameUi();

    // Inactive until every reference is set: the level order is read as the object wakes.
    pl::GameObject& game = pl::GameObject::createInactive("Game");
    auto& levelManager = game.addComponent<LevelManager>();
    levelManager.Levels = levels;
    levelManager.allLevelsParent = &levelsParent.transform();
    game.addComponent<RemoteLevelOrder>().levelManager = &levelManager;
    auto& hitAble = game.addComponent<HitAble>(s.HitAble);
    game.addComponent<HitFeel>();

    auto& gm = game.addComponent<GameManager>();
    gm.PunchingObjects = std::move(punchingObjects);
    gm.coinSoundDelay = s.GameManager.coinSoundDelay;
    gm.FPS = s.GameManager.FPS;
    gm.timeScale = s.GameManager.timeScale;
    gm.LvlIndex = s.GameManager.LvlIndex;
    gm.hitAble = &hitAble;
    gm.crossAir = ui.crossAir;
    gm.levelManager = &levelManager;
    gm.punchHandler = punch;
    gm.mainCamera = &camera;
    gm.playerAnimationController = &game.addComponent<EnableAnim>();
    gm.tutorialOffset = s.GameManager.tutorialOffset.value();
    gm.levelNumberText = ui.levelNumberText;
    gm.winPanel = ui.winPanel;
    gm.restartButton = &ui.restartButton->gameObject();
    gm.tutorial = ui.tutorial;
    gm.PrivacyPolicy = s.GameManager.PrivacyPolicy;
    gm.cofiti = &confetti;

    pl::Ref<GameManager> manager = &gm;
    ui.restartButton->onClick.addListener([manager] { manager->ResestAllGame(); });
    ui.previousButton->onClick.addListener([manager] { manager->PreviousLevel(); });
    ui.nextButton->onClick.addListener([manager] { manager->NextLevel(); });
    ui.privacyButton->onClick.addListener([manager] { manager->VisitWebsite(); });
    game.setActive(true);
    return ui;
}

}  // namespace content
