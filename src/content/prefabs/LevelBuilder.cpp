/*
 * Builds a level in a fixed order under an inactive root, storing references in LevelData as the
 * parts are made. The characters come first because the camera may be fitted to their colliders.
 * Shapes with an id are then collected in a map that the tutorial and the kill actions look up at
 * the end, so both have to follow every shape. The kit comes after the template's own vehicles and
 * rings, and the pass over all cars follows the kit. Waking the root is the last step, so
 * components start with their references in place.
 */
#include "content/prefabs/LevelBuilder.h"

#include <map>

#include "content/data/LevelKit.h"
#include "content/figures/FigureVariety.h"
#include "content/prefabs/CharacterPrefab.h"
#include "content/prefabs/LevelKitBuilder.h"
#include "content/prefabs/PropMeshes.h"
#include "content/prefabs/SetDressing.h"
#include "content/prefabs/ShapeBuilder.h"
#include "content/scene/CameraFit.h"
#include "game/characters/Bone.h"
#include "game/characters/RagdollHandler.h"
#include "game/feedback/VehicleHitFeel.h"
#include "game/flow/LevelData.h"
#include "platform/anim/PathMover.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/VirtualCamera.h"

namespace content {
namespace {

using Ids = std::map<std::string, pl::Ref<pl::GameObject>, std::less<>>;

// Makes a shape and records it for later lookup by id. A shape with an empty id is built but
// cannot be targeted, and where two shapes share an id the later one replaces the earlier.
pl::GameObject& shapeWithId(const ShapeDesc& desc, const char* name, pl::Transform& parent, Ids& ids) {
    pl::GameObject& go = buildShape(desc, name, parent);
    if (!desc.id.empty()) ids[desc.id] = &go;
    return go;
}

/// One extra head of a look under its group: kinematic until the level's first death frees it.
void buildHead(const HeadDesc& desc, const glm::vec4& color, pl::Transform& group,
               std::vector<pl::Ref<pl::Rigidbody>>& bodies, std::vector<pl::Ref<pl::MeshRenderer>>& skins) {
    pl::GameObject& head = pl::createPrimitive(pl::PrimitiveType::Sphere, "Head", &group);
    head.transform().setLocalPosition(desc.position);
    head.transform().setLocalScale(glm::vec3(desc.diameter));
    auto* renderer = head.getComponent<pl::MeshRenderer>();
    renderer->material().color = color;
    head.addComponent<pl::SphereCollider>(0.5f);
    auto& body = head.addComponent<pl::Rigidbody>();
    body.setKinematic(true);
    // The body and its renderer are appended together, so the same index in both lists means the
    // same head.
    bodies.emplace_back(&body);
    skins.emplace_back(renderer);
}

/// The corners of a collider's box in the world: a cloud whose screen bounds hold the part's.
void addCorners(const pl::Collider& c, const glm::vec3& shift, std::vector<glm::vec3>& out) {
    const pl::Transform& t = c.transform();
    // Half the box's size in the collider's own space. A capsule of radius 0.2 and height 1 along
    // axis 1 gives (0.2, 0.5, 0.2); a kind without a case leaves zero, and all eight points fall
    // on its centre.
    glm::vec3 half{0};
    switch (c.kind()) {
        case pl::Collider::Kind::Box: half = static_cast<const pl::BoxCollider&>(c).size() * 0.5f; break;
        case pl::Collider::Kind::Sphere: half = glm::vec3(static_cast<const pl::SphereCollider&>(c).radius()); break;
        case pl::Collider::Kind::Capsule: {
            const auto& capsule = static_cast<const pl::CapsuleCollider&>(c);
            half = glm::vec3(capsule.radius());
            half[capsule.direction()] = capsule.height() * 0.5f;
            break;
        }
    }
    // The corners go through the transform first, which applies the part's rotation and scale, and
    // the shift is added afterwards because it is a world distance.
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f})
            for (float z : {-1.f, 1.f}) out.push_back(t.transformPoint(c.center() + half * glm::vec3(x, y, z)) + shift);
}

/// Points spanning the characters' body parts where they stand when the level starts: on a queue level
/// the first one steps onto the first spot.
std::vector<glm::vec3> characterExtents(const LevelTemplate& t, const LevelData& level) {
    std::vector<glm::vec3> points;
    for (size_t i = 0; i < level.ragdollHandler.size(); ++i) {
        const pl::Transform& root = level.ragdollHandler[i]->transform();
        // Only the first character is moved, and only on a queue level that has spots. With its
        // root at (-1, 0, 0) and the first spot at (2, 0, 0) in the world, the shift is (3, 0, 0),
        // applied to the points and not to the character.
        const glm::vec3 shift = i == 0 && t.hitNextPlayer && !t.queueSpots.empty()
                                    ? level.transform().transformPoint(t.queueSpots.front()) - root.position()
                                    : glm::vec3(0);
        std::vector<pl::Collider*> colliders;
        root.gameObject().getComponentsInChildren(colliders, true);  // the level wakes once built
        for (const pl::Collider* c : colliders)
            if (c->gameObject().layer() == Bone::kLayer) addCorners(*c, shift, points);
    }
    return points;
}

// Hooks one action to the level's kill event. "log" needs no target and returns early; "activate"
// switches the target on, and any other action switches it off.
void bindAction(const ActionDesc& a, const Ids& ids, LevelData& level) {
    if (a.action == "log") {
        level.OnAllPlayerKill.addListener([text = a.text] { pl::Log::line(text); });
        return;
    }
    // The target has to be an id already in the map, which is why actions are bound after the
    // shapes. The listener tests its reference, so a target destroyed during play is skipped.
    pl::Ref<pl::GameObject> target = ids.find(a.target)->second;
    const bool active = a.action == "activate";
    level.OnAllPlayerKill.addListener([target, active] {
        if (target) target->setActive(active);
    });
}

}  // namespace

pl::GameObject& buildLevel(const LevelTemplate& t, pl::Transform* parent) {
    pl::GameObject& root = pl::GameObject::createInactive("Level " + t.name, parent);
    pl::Transform& at = root.transform();
    auto& level = root.addComponent<LevelData>();
    // Assigning through the LevelFlags base copies just that part of the template and leaves the
    // component's other members alone.
    static_cast<LevelFlags&>(level) = t;

    pl::GameObject& camera = pl::GameObject::create("Virtual Camera", &at);
    camera.transform().setLocalPosition(t.camera.position);
    camera.transform().setLocalEulerAngles(t.camera.rotation);
    auto& vcam = camera.addComponent<pl::VirtualCamera>();
    vcam.fieldOfView = t.fieldOfView;
    level.virtualCamera = &vcam;

    // The handlers keep the template's order, so index 0 here is the character that
    // characterExtents moves to the first spot. Without a kit each character gets a default role.
    for (size_t i = 0; i < t.characters.size(); ++i) {
        const CharacterRole role = t.kit ? t.kit->roleOf(i) : CharacterRole{};
        level.ragdollHandler.emplace_back(&buildCharacterPrefab(t.characters[i], role, figureSeed(t.name, i), at));
    }
    // The template gives the camera's angle and lens; where it stands follows from the characters and
    // the screen the level opens on.
    if (t.frameCharacters)
        camera.transform().setPosition(fitCamera(characterExtents(t, level), camera.transform().position(),
                                                 camera.transform().rotation(), vcam.fieldOfView));

    // One map serves props, decorations, vehicles and rings, so an id should be unique across all
    // four.
    Ids ids;
    for (const ShapeDesc& s : t.props) shapeWithId(s, "Prop", at, ids);
    for (const ShapeDesc& s : t.decorations)
        shapeWithId(s, "Decoration", at, ids).getComponent<pl::MeshRenderer>()->rimLight = false;
    buildSetDressing(t, at);
    for (size_t i = 0; i < t.queueSpots.size(); ++i) {
        pl::GameObject& spot = pl::GameObject::create("Spot " + std::to_string(i), &at);
        spot.transform().setLocalPosition(t.queueSpots[i]);
        level.PlayerPositioning.emplace_back(&spot.transform());
    }
    if (!t.extraHeads.empty()) {
        // Each extra head is built twice at the same place, once in its apple colour and once in
        // its own, under separate groups. In otherTwoHeads the apple group is entry 0 and the
        // standard group entry 1.
        level.havingOtherHeads = true;
        pl::GameObject& apple = pl::GameObject::create("Apple Heads", &at);
        pl::GameObject& standard = pl::GameObject::create("Heads", &at);
        level.otherTwoHeads = {&apple, &standard};
        for (const HeadDesc& h : t.extraHeads) {
            buildHead(h, h.appleColor, apple.transform(), level.otherAppleHeadRb, level.otherAppleHeadSkins);
            buildHead(h, h.color, standard.transform(), level.OtherHeads, level.otherheadsSkinnded);
        }
    }
    for (const VehicleDesc& v : t.vehicles) {
        pl::GameObject& car = shapeWithId(v.shape, "Vehicle", at, ids);
        // Only a box is turned into a car; another shape keeps its primitive look. The box's scale
        // is passed both as the car's size and as the object's scale, so the mesh fills the box
        // without stretching.
        if (v.shape.shape == pl::PrimitiveType::Box) {
            auto* look = car.getComponent<pl::MeshRenderer>();
            look->setMesh(carMesh(v.shape.scale, v.shape.scale));
            look->setMaterials(carMaterials(v.shape.color));
        }
        pl::PathSettings path;
        path.points = v.path;
        path.speed = v.speed;
        auto& mover = car.addComponent<pl::PathMover>(path);
        // The mover is added switched off, so waking the root does not by itself set the car
        // driving.
        mover.setEnabled(false);
        level.Cars.emplace_back(&mover);
    }
    for (const ShapeDesc& s : t.rings) {
        pl::GameObject& ring = shapeWithId(s, "Ring", at, ids);
        if (s.shape == pl::PrimitiveType::Cylinder) ring.getComponent<pl::MeshRenderer>()->setMesh(ringMesh(s.scale));
        level.OlympicRings.emplace_back(ring.getComponent<pl::Rigidbody>());
    }
    if (t.kit) buildLevelKit(*t.kit, level, at);
    // This runs as a separate pass after the kit, so that cars the kit adds to the list get the
    // component as well.
    for (auto& car : level.Cars) car->gameObject().addComponent<VehicleHitFeel>();
    // An id that matches no shape leaves a default reference here, because operator[] inserts one.
    if (!t.levelTutorial.empty()) level.LevelTutorial = ids[t.levelTutorial];
    for (const ActionDesc& a : t.onAllPlayerKill) bindAction(a, ids, level);

    root.setActive(true);
    return root;
}

}  // namespace content
