/*
 * Builds the props of a level under a given parent and returns each one's root object. Most
 * builders follow one path: create the root inactive, pose it, add components and child shapes,
 * point the components at those children, then activate the root. That order matters, because a
 * component should first wake with its references and tuning values already in place. The ball is
 * the exception: it is a single primitive with no separate root to hold inactive. Small shared
 * helpers do the posing, colouring and rigid body setup, so the builders mostly hold dimensions
 * and wiring.
 */
#include "content/prefabs/PropPrefabs.h"

#include "content/prefabs/PropMeshes.h"

#include "game/characters/Barrel.h"
#include "game/characters/BoxParentRef.h"
#include "game/characters/Boxes.h"
#include "game/characters/Door.h"
#include "game/characters/LookAt.h"
#include "game/characters/OlymipicRings.h"
#include "game/characters/killPlayer.h"
#include "platform/anim/SceneTweenAnimation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Template.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr glm::vec4 kBarrelRed{0.78f, 0.16f, 0.1f, 1};
constexpr glm::vec4 kBombBlack{0.12f, 0.12f, 0.14f, 1};
constexpr glm::vec4 kCrateWood{0.72f, 0.52f, 0.3f, 1};
constexpr glm::vec4 kMetal{0.3f, 0.3f, 0.34f, 1};
constexpr glm::vec4 kShine{0.62f, 0.62f, 0.68f, 1};
constexpr glm::vec4 kWarning{0.98f, 0.78f, 0.15f, 1};

/// Draws `mesh` with one material per sub-mesh.
void dress(pl::GameObject& go, std::shared_ptr<const pl::Mesh> mesh, std::vector<pl::Material> materials) {
    // The object must already have a renderer, as shapes from propShape do; the pointer is used
    // unchecked. The material list has to follow the order of the mesh's sub-meshes.
    auto* renderer = go.getComponent<pl::MeshRenderer>();
    renderer->setMesh(std::move(mesh));
    renderer->setMaterials(std::move(materials));
}

/// Sparks off the bomb's fuse tip, over and over.
void fuseSparks(pl::Transform& shell) {
    // Parented to the shell, so the sparks travel with it when the bomb is blown away. The offset
    // is in the shell's scaled space: with a scale of 0.7, 0.78 becomes about 0.55 above the
    // shell's centre.
    pl::GameObject& spark = pl::GameObject::create("Sparks", &shell);
    spark.transform().setLocalPosition({0.07f, 0.78f, 0});
    auto& p = spark.addComponent<pl::ParticleSystem>();
    p.looping = true;
    p.duration = 0.1f;
    // Two sparks per 0.1 s loop, each living 0.35 s, keep about seven alive, well within the cap
    // of 16.
    p.burstCount = 2;
    p.lifetime = 0.35f;
    p.startSpeed = 1.1f;
    p.spread = 60;
    p.gravityModifier = 0.4f;
    p.startColor = {1, 0.9f, 0.4f, 1};
    p.endColor = {1, 0.35f, 0.05f, 0};
    p.startSize = 0.09f;
    p.endSize = 0.02f;
    p.maxParticles = 16;
}

// Sets position and rotation relative to the parent and leaves scale alone. Returning the same
// object lets a creation call be wrapped in place.
pl::GameObject& placedAt(pl::GameObject& go, const PoseDesc& pose) {
    go.transform().setLocalPosition(pose.position);
    go.transform().setLocalEulerAngles(pose.rotation);
    return go;
}

// The size goes into the transform's scale, so colliders and children added to the shape later are
// scaled with it.
pl::GameObject& propShape(pl::PrimitiveType type, const char* name, pl::Transform& parent, const glm::vec3& at,
                      const glm::vec3& scale, const glm::vec4& color) {
    pl::GameObject& go = pl::createPrimitive(type, name, &parent);
    go.transform().setLocalPosition(at);
    go.transform().setLocalScale(scale);
    go.getComponent<pl::MeshRenderer>()->material().color = color;
    return go;
}

// A kinematic body ignores forces, so a piece holds its place until its kinematic flag is cleared;
// the mass given here counts from then on.
pl::Rigidbody& kinematicBody(pl::GameObject& go, float mass) {
    auto& body = go.addComponent<pl::Rigidbody>();
    body.setMass(mass);
    body.setKinematic(true);
    return body;
}

/// The blast effect, inactive until the blast; a bare object where no effects are registered.
pl::GameObject& blastEffect(pl::Transform& parent) {
    // A failed instantiation falls through to the bare object as well, so the caller can take the
    // address of the result in every case.
    if (pl::Templates::has("Effects/Blast"))
        if (pl::InstantiateResult made = pl::Templates::instantiate("Effects/Blast", &parent)) {
            made.object->setActive(false);
            return *made.object;
        }
    return pl::GameObject::createInactive("Blast", &parent);
}

}  // namespace

pl::GameObject& buildBarrel(const BarrelDesc& desc, pl::Transform& parent) {
    pl::GameObject& root = placedAt(pl::GameObject::createInactive(desc.bomb ? "Bomb" : "Barrel", &parent), desc.pose);
    // Barrels and bombs share this tag; Isbarrel is what tells them apart.
    root.setTag("Bomb");
    auto& barrel = root.addComponent<Barrel>();
    barrel.Isbarrel = !desc.bomb;
    barrel.ExplosiveForce = desc.force;
    barrel.ExplosiveRadius = desc.radius;
    barrel.explosionParticals = &blastEffect(root.transform());
    if (desc.bomb) {
        // Radius 0.35 centred 0.35 up rests on the root's origin and matches the shell, a sphere
        // 0.7 across.
        barrel.collider = &root.addComponent<pl::SphereCollider>(0.35f, glm::vec3(0, 0.35f, 0));
        // The shell flies off without a collider of its own: the intact collider stays.
        pl::GameObject& shell =
            propShape(pl::PrimitiveType::Sphere, "Shell", root.transform(), {0, 0.35f, 0}, glm::vec3(0.7f), kBombBlack);
        dress(shell, bombMesh(),
              {solid(kBombBlack), solid(kShine), solid({0.85f, 0.74f, 0.5f, 1}),
               solid({1, 0.6f, 0.2f, 1}, {1, 0.5f, 0.1f})});
        fuseSparks(shell.transform());
        barrel.BrokenBarrelParts.emplace_back(&kinematicBody(shell, 2));
    } else {
        // A little larger than its pieces, so the punch meets the barrel before a piece.
        barrel.collider = &root.addComponent<pl::BoxCollider>(glm::vec3(0.8f, 1.06f, 0.8f), glm::vec3(0, 0.53f, 0));
        // Piece 0 stands on the far side: the blast pushes it along the punch and piece 1 back toward
        // the player, so they part.
        for (float side : {-1.f, 1.f}) {
            // The first pass has side -1 and puts Half0 at z = +0.175, the second puts Half1 at
            // -0.175. Each is 0.35 deep, so they meet at z = 0. The order of the loop fixes the
            // index of each piece in BrokenBarrelParts.
            pl::GameObject& half = propShape(pl::PrimitiveType::Box, side < 0 ? "Half0" : "Half1", root.transform(),
                                         {0, 0.5f, -0.175f * side}, {0.7f, 1, 0.35f}, kBarrelRed);
            dress(half, barrelHalfMesh(side < 0),
                  {solid(kBarrelRed), solid(kMetal), solid({0.2f, 0.1f, 0.08f, 1}), solid(kWarning)});
            // A unit box takes the half's own scale and so becomes 0.7 by 1 by 0.35.
            half.addComponent<pl::BoxCollider>(glm::vec3(1));
            barrel.BrokenBarrelParts.emplace_back(&kinematicBody(half, 3));
        }
    }
    root.setActive(true);
    return root;
}

pl::GameObject& buildCrateStack(const CrateStackDesc& desc, pl::Transform& parent) {
    pl::GameObject& root = placedAt(pl::GameObject::createInactive("Crates", &parent), desc.pose);
    auto& stack = root.addComponent<Boxes>();
    stack.BreakForce = desc.breakForce;
    for (int i = 0; i < desc.count; ++i) {
        // Centres lie half a crate above each level: with size 1 they are at 0.5, 1.5 and 2.5, so
        // the lowest crate stands on the origin and the rest touch.
        const glm::vec3 at{0, desc.size * (static_cast<float>(i) + 0.5f), 0};
        pl::GameObject& crate = propShape(pl::PrimitiveType::Box, "Crate", root.transform(), at, glm::vec3(desc.size),
                                      kCrateWood * (i % 2 ? 0.9f : 1.f));
        pl::Material boards = solid(kCrateWood * (i % 2 ? 0.9f : 1.f));
        boards.mainTexture = plankTexture();
        dress(crate, crateMesh(), {boards, solid(kCrateWood * 0.7f)});
        crate.setTag("Box");
        crate.addComponent<pl::BoxCollider>(glm::vec3(1));
        stack.boxParts.emplace_back(&kinematicBody(crate, 1));
        // The link back lets code that hits a single crate reach the stack that owns it.
        crate.addComponent<BoxParentRef>().parent = &stack;
    }
    root.setActive(true);
    return root;
}

pl::GameObject& buildDoor(const DoorDesc& desc, pl::Transform& parent) {
    // The root's origin is the hinge line at the bottom edge of the door. Collider and leaf are
    // shifted by half the size, so turning the root swings the leaf about its edge, not its
    // middle.
    pl::GameObject& hinge = placedAt(pl::GameObject::createInactive("Door", &parent), desc.pose);
    hinge.setTag("Door");
    // The hinge object carries the collider too, so the punch and falling bodies both find the Door.
    hinge.addComponent<pl::BoxCollider>(desc.size, glm::vec3(desc.size.x / 2, desc.size.y / 2, 0));
    propShape(pl::PrimitiveType::Box, "Leaf", hinge.transform(), {desc.size.x / 2, desc.size.y / 2, 0}, desc.size,
          desc.color);
    // At 85% of the width the knob is near the free edge, and a full thickness along -Z puts its
    // centre half a thickness outside the face.
    propShape(pl::PrimitiveType::Sphere, "Knob", hinge.transform(),
          {desc.size.x * 0.85f, desc.size.y * 0.45f, -desc.size.z}, glm::vec3(0.1f), {0.9f, 0.8f, 0.3f, 1});
    pl::SceneTweenSettings swing;
    swing.rotateBy = {0, desc.swing, 0};
    swing.duration = desc.seconds;
    swing.ease = pl::Ease::OutBack;
    // Without this the door would swing open by itself; now the tween waits to be played.
    swing.autoplay = false;
    hinge.addComponent<Door>().anim = &hinge.addComponent<pl::SceneTweenAnimation>(swing);
    hinge.setActive(true);
    return hinge;
}

pl::GameObject& buildBall(const BallDesc& desc, pl::Transform& parent) {
    pl::GameObject& ball = placedAt(pl::createPrimitive(pl::PrimitiveType::Sphere, "Ball", &parent), desc.pose);
    ball.transform().setLocalScale(glm::vec3(desc.diameter));
    ball.getComponent<pl::MeshRenderer>()->material().color = desc.color;
    ball.setTag("Ball");
    // The radius is in local units: a diameter of 0.4 scales 0.5 to a radius of 0.2, the same as
    // the visible sphere.
    ball.addComponent<pl::SphereCollider>(0.5f);
    kinematicBody(ball, desc.mass);
    if (desc.killPlayer) ball.addComponent<killPlayer>().baseballLvl = desc.baseballLvl;
    return ball;
}

pl::GameObject& buildRingProp(const RingPropDesc& desc, pl::Transform& parent) {
    pl::GameObject& stand = placedAt(pl::GameObject::createInactive("RingStand", &parent), desc.pose);
    stand.setTag("Olympic");
    stand.addComponent<OlymipicRings>();
    stand.addComponent<pl::BoxCollider>(glm::vec3(0.2f, 2.4f, 0.2f), glm::vec3(0, 1.2f, 0));
    propShape(pl::PrimitiveType::Cylinder, "Pole", stand.transform(), {0, 1.2f, 0}, {0.12f, 1.2f, 0.12f},
          {0.8f, 0.8f, 0.85f, 1});
    // Only a deadly stand gets a rigid body; otherwise it is just a collider.
    if (desc.killPlayer) {
        kinematicBody(stand, 5);
        stand.addComponent<killPlayer>();
    }
    stand.setActive(true);
    return stand;
}

pl::GameObject& buildLookAtProp(const LookAtDesc& desc, pl::Transform& parent, pl::Transform& target) {
    pl::GameObject& sign = placedAt(pl::GameObject::createInactive("Watcher", &parent), desc.pose);
    // The scale stays 1 because the mesh is already built to desc.scale. LookAt sits on the
    // parent, so the face turns with it.
    pl::GameObject& face = propShape(pl::PrimitiveType::Box, "Face", sign.transform(), glm::vec3(0), glm::vec3(1), desc.color);
    dress(face, speakerMesh(desc.scale), {solid(desc.color), solid({0.12f, 0.12f, 0.14f, 1}), solid(kShine)});
    sign.addComponent<LookAt>().target = &target;
    sign.setActive(true);
    return sign;
}

}  // namespace content
