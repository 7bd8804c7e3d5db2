/*
 * Assembles a car or a train under one root with a single box collider and a kinematic body, then
 * attaches the mover that will drive it along its path. The root stays inactive until all of this
 * is in place. The mover is returned disabled, so the vehicle stands still until the caller
 * enables it.
 */
#include "content/prefabs/VehiclePrefab.h"

#include "content/prefabs/PropMeshes.h"

#include "platform/anim/PathMover.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace content {
namespace {

constexpr glm::vec4 kGlass{0.55f, 0.75f, 0.9f, 1};
constexpr glm::vec4 kTyre{0.08f, 0.08f, 0.08f, 1};


void vehiclePart(pl::PrimitiveType type, pl::Transform& parent, const glm::vec3& at, const glm::vec3& scale,
          const glm::vec4& color, const glm::vec3& euler = glm::vec3(0)) {
    pl::GameObject& go = pl::createPrimitive(type, "Part", &parent);
    go.transform().setLocalPosition(at);
    go.transform().setLocalEulerAngles(euler);
    go.transform().setLocalScale(scale);
    go.getComponent<pl::MeshRenderer>()->material().color = color;
}

/// A car 4 long and 1.55 high, standing on the root's floor.
void car(pl::Transform& root, const glm::vec4& color) {
    pl::GameObject& go = pl::GameObject::create("Body", &root);
    // Half of the height 1.55, which puts the wheels on the root's origin.
    go.transform().setLocalPosition({0, 0.775f, 0});
    go.addComponent<pl::MeshRenderer>(carMesh({1.8f, 1.55f, 4}, glm::vec3(1)), carMaterials(color));
}

/// A locomotive then carriages, 6 long each, coupled along -Z. Returns the train's length.
float train(pl::Transform& root, const glm::vec4& color, int carriages) {
    float length = 0;
    // Index 0 is the locomotive, hence the inclusive bound: two carriages make three units and a
    // length of 21.
    for (int i = 0; i <= carriages; ++i) {
        // Units are 6 long and spaced 7 apart, leaving a gap of 1.
        const float z = -7.f * static_cast<float>(i);
        const glm::vec4 paint = i == 0 ? color : glm::mix(color, glm::vec4(0.9f, 0.9f, 0.85f, 1), 0.5f);
        vehiclePart(pl::PrimitiveType::Box, root, {0, 1.6f, z}, {2.6f, 2.6f, 6}, paint);
        for (float x : {-1.31f, 1.31f}) vehiclePart(pl::PrimitiveType::Box, root, {x, 2.1f, z}, {0.02f, 0.8f, 4.8f}, kGlass);
        for (float dz : {-2.2f, 2.2f})
            for (float x : {-1.f, 1.f})
                vehiclePart(pl::PrimitiveType::Cylinder, root, {x, 0.35f, z + dz}, {0.7f, 0.15f, 0.7f}, kTyre, {0, 0, 90});
        length += 7;
    }
    return length;
}

}  // namespace

pl::PathMover& buildVehicle(const VehicleKitDesc& desc, pl::Transform& parent) {
    pl::GameObject& root = pl::GameObject::createInactive(desc.kind == "train" ? "Train" : "Car", &parent);
    root.transform().setLocalPosition(desc.pose.position);
    root.transform().setLocalEulerAngles(desc.pose.rotation);
    // Every kind other than "train" builds a car.
    if (desc.kind == "train") {
        const float length = train(root.transform(), desc.color, desc.carriages);
        // The first unit is centred on the root, so the box shifts back: a length of 21 centres it
        // at -7 and covers 3.5 to -17.5, half a gap beyond each end.
        root.addComponent<pl::BoxCollider>(glm::vec3(2.6f, 3, length), glm::vec3(0, 1.5f, 3.5f - length / 2));
    } else {
        car(root.transform(), desc.color);
        root.addComponent<pl::BoxCollider>(glm::vec3(1.8f, 1.4f, 4), glm::vec3(0, 0.9f, 0));
    }
    root.addComponent<pl::Rigidbody>().setKinematic(true);  // pushes the bodies it meets
    pl::PathSettings path;
    path.points = desc.path;
    path.speed = desc.speed;
    auto& mover = root.addComponent<pl::PathMover>(path);
    // Disabled before the root is activated, so the mover does not start on its own.
    mover.setEnabled(false);
    root.setActive(true);
    return mover;
}

}  // namespace content
