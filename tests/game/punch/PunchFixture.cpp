/*
 * Builds the headless punch scene and the helpers that drive it. SetUp prepares the engine
 * modules, then the camera, wall, canvas, arm and managers, and finishes with one frame in which
 * the level is built from a registered template. The arm and the level are put together while
 * inactive and switched on once their references are set. Tests then act through pointer and
 * screenPoint and find the character's parts by name.
 */
#include "PunchFixture.h"

#include <array>

#include "content/scene/PunchArm.h"
#include "game/characters/Bone.h"
#include "game/characters/EnableAnim.h"
#include "game/feedback/ParticleManager.h"
#include "game/feedback/SoundManager.h"
#include "game/flow/RemoteLevelOrder.h"
#include "game/punch/IK.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/VirtualCamera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace pltest {
namespace {

pl::Rigidbody& bodyPart(pl::GameObject& part, RagdollHandler& owner) {
    part.setLayer(Bone::kLayer);
    auto& rb = part.addComponent<pl::Rigidbody>();
    // The part stays where the figure puts it until a hit turns this off; AimingTest checks for
    // that change.
    rb.setKinematic(true);
    // Links the part back to its character's handler, which in turn lists the part's body in
    // allPartRb.
    part.addComponent<Bone>().Parent = &owner;
    return rb;
}

// The arm as the game scene sets it up: a three-bone sleeve for the animator, the stretching `arm` with
// `HandPos` at its tip and the fist `hand` beside it.
PunchHandler& buildArm(pl::Transform& camera) {
    pl::GameObject& root = pl::GameObject::createInactive("PunchArm", &camera);
    // Relative to the camera: slightly right, below the line of sight and one unit ahead.
    root.transform().setLocalPosition({0.1f, -0.4f, 1});
    pl::Transform& upper = pl::GameObject::create("UpperArm", &root.transform()).transform();
    pl::Transform& fore = pl::GameObject::create("Forearm", &upper).transform();
    fore.setLocalPosition({0, 0, 0.2f});
    pl::Transform& fist = pl::GameObject::create("Fist", &fore).transform();
    fist.setLocalPosition({0, 0, 0.2f});
    pl::Transform& arm = pl::GameObject::create("arm", &root.transform()).transform();
    arm.setLocalScale(kArmRestScale);
    pl::Transform& tip = pl::GameObject::create("HandPos", &arm).transform();
    // The tip's offset is multiplied by the arm's z scale. When that scale is the distance times
    // kStretchFactor, the tip lies exactly at the distance: with a factor of 3, a punch of 4 gives
    // a scale of 12 and 12 / 3 = 4.
    tip.setLocalPosition({0, 0, 1 / PunchHandler::kStretchFactor});
    // A sibling of the arm, not its child, so the stretch along z does not distort the fist.
    pl::Transform& hand = pl::GameObject::create("hand", &root.transform()).transform();

    auto& animator = root.addComponent<pl::Animator>(pl::RigKind::Arm);
    // Listed from the shoulder outwards, in the order of the hierarchy above.
    const std::array<pl::Transform*, 3> bones{&upper, &fore, &fist};
    animator.bind(bones);
    auto& handler = root.addComponent<PunchHandler>();
    handler.startingScale = kArmRestScale;
    handler.StartHandScale = glm::vec3(1);
    handler.arm = &arm;
    handler.hand = &hand;
    handler.HandPos = &tip;
    handler.PunchAnim = &animator;
    // Comes last, so the handler is not active before its rest scales and transforms are set.
    root.setActive(true);
    return handler;
}

pl::GameObject& buildLevel(pl::Transform* parent) {
    pl::GameObject& root = pl::GameObject::createInactive("TestLevel", parent);
    auto& level = root.addComponent<LevelData>();
    level.virtualCamera = &pl::GameObject::create("VirtualCamera", &root.transform()).addComponent<pl::VirtualCamera>();
    level.LevelTutorial = &pl::GameObject::create("LevelHint", &root.transform());

    pl::GameObject& figure = pl::GameObject::create("Character", &root.transform());
    // A world position, so the feet stand at kCharacterAt wherever the level's parent lies.
    figure.transform().setPosition(kCharacterAt);
    auto& handler = figure.addComponent<RagdollHandler>();
    handler.animator = &figure.addComponent<pl::Animator>();
    handler.ik = &figure.addComponent<IK>();

    pl::GameObject& body = pl::GameObject::create("Body", &figure.transform());
    body.transform().setLocalPosition({0, 1, 0});
    body.addComponent<pl::BoxCollider>(glm::vec3(0.6f, 1.2f, 0.4f));
    pl::GameObject& head = pl::GameObject::create("Head", &figure.transform());
    // The body box reaches from 0.4 to 1.6 above the feet and this sphere from 1.65 to 2.15. They
    // do not overlap, so aiming at the middle of one cannot strike the other by accident.
    head.transform().setLocalPosition({0, 1.9f, 0});
    head.setTag("Head");
    head.addComponent<pl::SphereCollider>(0.25f);
    handler.allPartRb = {&bodyPart(body, handler), &bodyPart(head, handler)};
    // The looks a character carries: both heads with their face parts, and the renderers death tints.
    for (int look = 0; look < 2; ++look) {
        pl::GameObject& face = pl::GameObject::create(look ? "HeadLook" : "AppleHead", &head.transform());
        handler.PlayerHeads[static_cast<size_t>(look)] = &face;
        face.addComponent<pl::MeshRenderer>();
    }
    auto& skin = body.addComponent<pl::MeshRenderer>();
    // One renderer fills all these slots, so none is left null and no separate face meshes are
    // needed.
    handler.Body = handler.Head = handler.leftEye = handler.rightEye = handler.leftEyeSocket = handler.rightEyeSocket =
        &skin;
    handler.AppleBodyRender = {&skin, &skin, &skin};
    // With a single entry, downing this one character already means that everybody in the level is
    // dead.
    level.ragdollHandler = {&handler};

    root.setActive(true);
    return root;
}

}  // namespace

// May run more than once on the same object, since SceneReferenceTest calls TearDown and SetUp for
// a fresh scene in each case. Every pointer a test uses must therefore be set anew here.
void PunchFixture::SetUp() {
    // Must come first, because the modules below are added to the engine it provides.
    EngineFixture::SetUp();
    // The screen size is global, so it is remembered before it changes and put back in TearDown.
    savedSize_ = {pl::Screen::width(), pl::Screen::height()};
    pl::Screen::setSize(1080, 1920);
    engine().addModule(&input_);
    ui_.attach(engine(), nullptr);
    engine().addModule(&anim_);
    pl::PhysicsWorld::instance();

    pl::GameObject& cameraObject = pl::GameObject::create("Main Camera");
    cameraObject.setTag("MainCamera");
    camera_ = &cameraObject.addComponent<pl::Camera>();
    // Gives aims that miss the character a surface to meet, so their hit point has a known depth.
    wall(kBackWallZ, 7);

    pl::Canvas& canvas = pl::Ui::createCanvas("Canvas");
    field_ = &buildTouchField(canvas.transform());
    button_ = &pl::Ui::createButton("Restart", canvas.transform(), {300, 150}, "Restart", glm::vec4(1));
    // Up and to the right of the centre, clear of the middle of the screen where most tests press.
    button_->getComponent<pl::RectTransform>()->setAnchoredPosition({300, 800});
    pl::RectTransform& mark = buildCrossAir(canvas.transform());
    pl::Text& label = pl::Ui::createText("LevelNumber", canvas.transform(), {400, 100}, "", 60);
    label.setRaycastTarget(false);  // over the play area: presses must reach the touch field
    pl::GameObject& tutorial = pl::Ui::createElement("Tutorial", canvas.transform(), {100, 100});
    pl::GameObject& winPanel = pl::Ui::createElement("WinPanel", canvas.transform(), {600, 600});

    PunchHandler& handler = buildArm(cameraObject.transform());

    // The name must match the entry in levelManager.Levels below, which is how the manager finds
    // this builder.
    pl::Templates::registerBuilder("PunchTestLevel", &buildLevel);
    // Set by hand instead of fetched. Levels holds one name, so 0 is the only index that fits.
    RemoteLevelOrder::TextIntoNumbers = {0};
    pl::GameObject& levels = pl::GameObject::create("Levels");
    auto& levelManager = pl::GameObject::create("LevelManager").addComponent<LevelManager>();
    levelManager.Levels = {"PunchTestLevel"};
    levelManager.allLevelsParent = &levels.transform();

    // The feedback managers the game reaches, without sounds or effects of their own.
    pl::GameObject& speakers = pl::GameObject::create("SoundManager");
    auto& sound = speakers.addComponent<SoundManager>();
    sound.OneShotSound = &speakers.addComponent<pl::AudioSource>();
    sound.BgSound = &speakers.addComponent<pl::AudioSource>();
    pl::GameObject::create("ParticleManager").addComponent<ParticleManager>();
    pl::GameObject& manager = pl::GameObject::create("GameManager");
    auto& hit = manager.addComponent<HitAble>();
    auto& gm = manager.addComponent<GameManager>();
    // All of these references have to be in place before the frame at the end of SetUp, when the
    // manager starts and uses the scene.
    gm.hitAble = &hit;
    gm.crossAir = &mark;
    gm.levelManager = &levelManager;
    gm.punchHandler = &handler;
    gm.playerAnimationController = &manager.addComponent<EnableAnim>();
    gm.mainCamera = camera_;
    gm.levelNumberText = &label;
    gm.tutorial = &tutorial;
    gm.winPanel = &winPanel;
    gm.restartButton = &button_->gameObject();
    gm.cofiti = &pl::GameObject::create("Confetti").addComponent<pl::ParticleSystem>();
    runFrames(1);  // the manager starts and builds the level
}

void PunchFixture::TearDown() {
    EngineFixture::TearDown();
    // Other tests in the same process may depend on the size they started with.
    pl::Screen::setSize(savedSize_.x, savedSize_.y);
}

// The name must be that of an object built under the character, such as "Body" or "Head", because
// the result of find is dereferenced at once.
pl::GameObject& PunchFixture::part(const std::string& name) { return character().transform().find(name)->gameObject(); }

glm::vec2 PunchFixture::screenPoint(const glm::vec3& world) const {
    // The conversion to two components drops the depth and keeps the pixel position that press and
    // release take.
    return glm::vec2(camera_->worldToScreenPoint(world));
}

pl::GameObject& PunchFixture::wall(float z, int layer) {
    pl::GameObject& w = pl::GameObject::create("Wall");
    w.setLayer(layer);
    // The box is 1 thick and centred on its transform, so its middle goes half a unit behind z.
    // For z = 30 it spans 30 to 31, and its top edge is 10 above the camera's axis.
    w.transform().setPosition({0, 0, z + 0.5f});
    w.addComponent<pl::BoxCollider>(glm::vec3(20, 20, 1));
    return w;
}

void PunchFixture::pointer(bool down, glm::vec2 at) {
    // Set before the frame runs, so that very frame sees the change. Two calls in a row with the
    // pointer down act as a drag, not as two presses.
    pl::Input::simulatePointer(down, at);
    runFrames(1);
}

}  // namespace pltest
