/*
 * Builds the object tree of one level from its template and fills the level's LevelData with
 * references to the parts. Shapes that carry an id are collected in a map while they are built,
 * and the tutorial and the kill actions look their targets up there afterwards. The root stays
 * inactive during the whole build and is activated as the last step.
 */
#include "content/LevelBuilder.h"

#include <map>

#include "content/CharacterPrefab.h"
#include "content/LevelKit.h"
#include "content/LevelKitBuilder.h"
#include "content/ShapeBuilder.h"
#include "game/characters/RagdollHandler.h"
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

pl::GameObject& shapeWithId(const ShapeDesc& desc, const char* name, pl::Transform& parent, Ids& ids) {
    pl::GameObject& go = buildShape(desc, name, parent);
    // An id used twice refers to the shape built last, since the later entry replaces the earlier
    // one.
    if (!desc.id.empty()) ids[desc.id] = &go;
    return go;
}

/// One extra head of a look under its group: kinematic until the level's first death frees it.
void buildHead(const HeadDesc& desc, const glm::vec4& color, pl::Transform& group,
               std::vector<pl::Ref<pl::Rigidbody>>& bodies, std::vector<pl::Ref<pl::MeshRenderer>>& skins) {
    pl::GameObject& head = pl::createPrimitive(pl::PrimitiveType::Sphere, "Head", &group);
    head.transform().setLocalPosition(desc.position);
    // The diameter goes into the scale, so the collider below keeps its radius of 0.5 whatever the
    // size of the head.
    head.transform().setLocalScale(glm::vec3(desc.diameter));
    auto* renderer = head.getComponent<pl::MeshRenderer>();
    renderer->material().color = color;
    head.addComponent<pl::SphereCollider>(0.5f);
    auto& body = head.addComponent<pl::Rigidbody>();
    body.setKinematic(true);
    bodies.emplace_back(&body);
    skins.emplace_back(renderer);
}

void bindAction(const ActionDesc& a, const Ids& ids, LevelData& level) {
    if (a.action == "log") {
        // The listener takes its own copy of the text, so it doesn't depend on the template's
        // lifetime.
        level.OnAllPlayerKill.addListener([text = a.text] { pl::Log::line(text); });
        return;
    }
    // Needs an id that shapeWithId has already recorded, which is why buildLevel binds the actions
    // after its shapes.
    pl::Ref<pl::GameObject> target = ids.find(a.target)->second;
    // Any action other than "log" and "activate" deactivates the target.
    const bool active = a.action == "activate";
    level.OnAllPlayerKill.addListener([target, active] {
        // The listener runs later, when the target may no longer exist, so the reference is tested
        // first.
        if (target) target->setActive(active);
    });
}

}  // namespace

pl::GameObject& buildLevel(const LevelTemplate& t, pl::Transform* parent) {
    pl::GameObject& root = pl::GameObject::createInactive("Level " + t.name, parent);
    pl::Transform& at = root.transform();
    auto& level = root.addComponent<LevelData>();
    // Assigns just the LevelFlags part of the component from the template; the references in
    // LevelData are filled in below.
    static_cast<LevelFlags&>(level) = t;

    pl::GameObject& camera = pl::GameObject::create("Virtual Camera", &at);
    camera.transform().setLocalPosition(t.camera.position);
    camera.transform().setLocalEulerAngles(t.camera.rotation);
    auto& vcam = camera.addComponent<pl::VirtualCamera>();
    vcam.fieldOfView = t.fieldOfView;
    level.virtualCamera = &vcam;

    for (size_t i = 0; i < t.characters.size(); ++i) {
        // Roles are matched by the character's position in the template, so reordering the
        // characters changes who gets which role. Without a kit each character has the default
        // role.
        const CharacterRole role = t.kit ? t.kit->roleOf(i) : CharacterRole{};
        level.ragdollHandler.emplace_back(&buildCharacterPrefab(t.characters[i], role, at));
    }

    Ids ids;
    for (const ShapeDesc& s : t.props) shapeWithId(s, "Prop", at, ids);
    for (const ShapeDesc& s : t.decorations) shapeWithId(s, "Decoration", at, ids);
    for (size_t i = 0; i < t.queueSpots.size(); ++i) {
        pl::GameObject& spot = pl::GameObject::create("Spot " + std::to_string(i), &at);
        spot.transform().setLocalPosition(t.queueSpots[i]);
        level.PlayerPositioning.emplace_back(&spot.transform());
    }
    if (!t.extraHeads.empty()) {
        level.havingOtherHeads = true;
        pl::GameObject& apple = pl::GameObject::create("Apple Heads", &at);
        pl::GameObject& standard = pl::GameObject::create("Heads", &at);
        level.otherTwoHeads = {&apple, &standard};
        // Each description is built twice, once per look, so two extra heads give four objects.
        // The two groups fill separate body and skin lists, and the same index in both means the
        // same description.
        for (const HeadDesc& h : t.extraHeads) {
            buildHead(h, h.appleColor, apple.transform(), level.otherAppleHeadRb, level.otherAppleHeadSkins);
            buildHead(h, h.color, standard.transform(), level.OtherHeads, level.otherheadsSkinnded);
        }
    }
    for (const VehicleDesc& v : t.vehicles) {
        pl::GameObject& car = shapeWithId(v.shape, "Vehicle", at, ids);
        pl::PathSettings path;
        path.points = v.path;
        path.speed = v.speed;
        auto& mover = car.addComponent<pl::PathMover>(path);
        // The mover is created disabled, so the vehicle has its path but doesn't drive yet;
        // level.Cars keeps the reference to it.
        mover.setEnabled(false);
        level.Cars.emplace_back(&mover);
    }
    for (const ShapeDesc& s : t.rings)
        level.OlympicRings.emplace_back(shapeWithId(s, "Ring", at, ids).getComponent<pl::Rigidbody>());
    if (t.kit) buildLevelKit(*t.kit, level, at);
    if (!t.levelTutorial.empty()) level.LevelTutorial = ids[t.levelTutorial];
    // Comes after the props, decorations, vehicles and rings, because each of them can add an id
    // that an action names.
    for (const ActionDesc& a : t.onAllPlayerKill) bindAction(a, ids, level);

    // Done last, so the level becomes active with its references already in place.
    root.setActive(true);
    return root;
}

}  // namespace content
