/*
 * Puts the game scene together from its settings: ads, camera, light, levels' parent, arm,
 * confetti, UI and at last the "Game" object with its managers. Each step uses objects made by
 * earlier ones: the arm and the confetti hang on the camera, the punching objects on the arm's
 * hand, and the GameManager is given references to nearly all of them. The button listeners then
 * lead presses to the GameManager, and "Game" is switched on when the wiring is done.
 */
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
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Button.h"

namespace content {
namespace {

// Has to match the name the effect is registered under, and the registration has to come before
// the scene is built; otherwise the win shows the glitter burst alone.
constexpr const char* kConfettiEffect = "Effects/Confetti";
constexpr float kCannonSpeed = 7.5f;  ///< world units per second: up to about the ribbon

pl::Camera& buildCamera(const CameraSettings& s) {
    pl::GameObject& go = pl::GameObject::create("Main Camera");
    go.setTag("MainCamera");
    go.transform().setPosition(s.position.value());
    go.transform().setEulerAngles(s.rotation.value());
    auto& camera = go.addComponent<pl::Camera>();
    camera.fieldOfView = s.fieldOfView;
    return camera;
}

/// Shown for the win in front of the camera: a glitter burst under the ribbon and, when the feedback
/// table has its confetti, two cannons in the lower corners shooting up and inward; each bursts when shown.
pl::ParticleSystem& buildConfetti(pl::Transform& camera) {
    pl::GameObject& go = pl::GameObject::create("Confetti", &camera);
    // Local to the camera, so the burst keeps its place on the screen when the camera moves or
    // turns.
    go.transform().setLocalPosition({0, 2.2f, 6});
    auto& p = go.addComponent<pl::ParticleSystem>();
    p.duration = 1.2f;
    p.burstCount = 60;
    p.lifetime = 1.1f;
    p.startSpeed = 2.8f;
    p.spread = 180;
    p.gravityModifier = 0.25f;
    p.startColor = {1, 0.9f, 0.35f, 1};
    // Alpha ends at 0, so the glitter fades out instead of vanishing at the end of its life.
    p.endColor = {1, 0.6f, 0.2f, 0};
    p.startSize = 0.1f;
    p.endSize = 0.04f;
    if (pl::Templates::has(kConfettiEffect))
        for (const float side : {-1.f, 1.f}) {
            const pl::InstantiateResult made = pl::Templates::instantiate(kConfettiEffect, &go.transform());
            // A copy that could not be made costs only its own side's cannon.
            if (!made) continue;
            // Relative to the burst, which is 2.2 above the camera's axis, so the cannons stand 3
            // below it.
            made.object->transform().setLocalPosition({side * 2.1f, -5.2f, 0});
            // Each side leans towards the middle: the right one, at x = 2.1, turns by +12 degrees,
            // which tips its up direction to the left, and the left one mirrors it.
            made.object->transform().setLocalEulerAngles({0, 0, side * 12});
            std::vector<pl::ParticleSystem*> layers;
            made.object->getComponents(layers);
            // The layers draw the same random numbers: apart in speed and cone, their colours mix.
            for (size_t i = 0; i < layers.size(); ++i) {
                // Layer 0 gets speed 6 and spread 14, layer 1 gets 6.9 and 20, layer 2 gets 7.8
                // and 26.
                layers[i]->startSpeed = kCannonSpeed * (0.8f + 0.12f * static_cast<float>(i));
                layers[i]->spread = 14 + 6 * static_cast<float>(i);
            }
            // The template is inactive, and so would its copy be. With the copy's own flag on, the
            // parent's flag alone decides, and showing "Confetti" sets off the burst and both
            // cannons together.
            made.object->setActive(true);
        }
    go.setActive(false);
    return p;
}

// Makes one coloured primitive per entry, as children of the hand and in the order of the list; an
// empty list gives an empty result. Position and scale are relative to the hand, so the objects
// follow the punch.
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

    // The arm is a child of the camera and keeps its place in the view. Its hand must be set when
    // this returns, because the next line dereferences it as the parent of the punching objects.
    auto* punch = buildPunchArm(&camera.transform(), s.PunchHandler).getComponent<PunchHandler>();
    auto punchingObjects = buildPunchingObjects(s.PunchingObjects, *punch->hand);
    pl::ParticleSystem& confetti = buildConfetti(camera.transform());
    GameUi ui = buildGameUi();

    // Inactive until every reference is set: the level order is read as the object wakes.
    pl::GameObject& game = pl::GameObject::createInactive("Game");
    auto& levelManager = game.addComponent<LevelManager>();
    // Copied, so the caller's list need not outlive this call.
    levelManager.Levels = levels;
    levelManager.allLevelsParent = &levelsParent.transform();
    game.addComponent<RemoteLevelOrder>().levelManager = &levelManager;
    auto& hitAble = game.addComponent<HitAble>(s.HitAble);
    game.addComponent<HitFeel>();

    // Takes the objects built above by reference and the plain values from the settings. The UI
    // and the confetti have to exist by now, as their addresses are stored here.
    auto& gm = game.addComponent<GameManager>();
    // Moved, so the local list is empty from here on.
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

    // The listeners copy this reference, so they do not depend on this function's local variables.
    pl::Ref<GameManager> manager = &gm;
    ui.restartButton->onClick.addListener([manager] { manager->ResestAllGame(); });
    ui.previousButton->onClick.addListener([manager] { manager->PreviousLevel(); });
    ui.nextButton->onClick.addListener([manager] { manager->NextLevel(); });
    ui.privacyButton->onClick.addListener([manager] { manager->VisitWebsite(); });
    // Comes last: the components wake here and find their fields and the button listeners in
    // place.
    game.setActive(true);
    return ui;
}

}  // namespace content
