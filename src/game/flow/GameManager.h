#pragma once
// The hub of the game scene: starts the first level, rebuilds the level on every reset (start, restart,
// next, previous, win), shows the level number, the tutorial hand and the win panel, shakes the camera
// and runs the win sequence.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

class EnableAnim;
class HitAble;
class LevelManager;
class PunchHandler;

class GameManager : public pl::Component {
public:
    /// Exactly the one whose index is the remote HeelIndex1 is active at every level start.
    std::vector<pl::Ref<pl::GameObject>> PunchingObjects;
    /// Seconds of game time between the win panel and the last-hit sound.
    float coinSoundDelay = 0;
    /// Development environment only: target frame rate, time scale and starting level.
    int FPS = 60;
    int timeScale = 1;
    int LvlIndex = 0;

    /// The single instance.
    static inline pl::Ref<GameManager> instance;

    pl::Ref<HitAble> hitAble;
    /// The crosshair; hidden at every level start.
    pl::Ref<pl::RectTransform> crossAir;
    pl::Ref<LevelManager> levelManager;
    pl::Ref<PunchHandler> punchHandler;
    /// The game camera: the tutorial hand is placed and the aim is cast through it.
    pl::Ref<pl::Camera> mainCamera;
    pl::Ref<pl::Camera> UICamera;
    /// The level's virtual camera, taken at each shake.
    pl::Ref<pl::VirtualCamera> vCam;
    /// The shared component through which the characters start their animations.
    pl::Ref<EnableAnim> playerAnimationController;
    /// World units added to the first living character's position to place the tutorial hand.
    glm::vec3 tutorialOffset{0};
    pl::Ref<pl::Text> levelNumberText;
    /// Restarts since the scene started.
    int count = 0;
    pl::Ref<pl::GameObject> winPanel;
    pl::Ref<pl::GameObject> restartButton;
    /// The tutorial hand, a UI object positioned in screen pixels.
    pl::Ref<pl::GameObject> tutorial;
    /// From every level start; the aiming works only while it is true.
    bool isGameStarted = false;
    bool canFocusOnOtherPlayer = false;
    /// The privacy policy page.
    std::string PrivacyPolicy;
    /// The confetti of the win.
    pl::Ref<pl::ParticleSystem> cofiti;
    /// The tween that last moved the tutorial hand.
    pl::TweenHandle hand;
    /// A win sequence may start; false from the start of one until the next level reset.
    bool canComplate = true;

    /// Starts the win sequence once per level.
    void LevelComplete(float Delay);
    /// Shakes the current level's virtual camera.
    void ShakeCam();
    /// Glides the tutorial hand after the first living character over `delay` seconds, or hides it.
    void TutorialShow(float delay);
    /// Restart button.
    void ResestAllGame();
    /// Skip button.
    void NextLevel();
    /// Back button; never below LevelNo 0 and list position 0.
    void PreviousLevel();
    /// Privacy policy button.
    void VisitWebsite();

    void Start() override;
    void Update() override;

    /// The stored level number whose every start asks for a store rating.
    static constexpr int kRatingLevel = 5;
    /// Volume of the crowd's cheer at a win.
    static constexpr float kCheerVolume = 0.5f;

private:
    void _Reset();
    void Init();
    void PunchingObjectEnable();
    pl::Routine completewithDelay(float Delay);
    static void ResetToStart();
    static const bool kResetRegistered;
};
