/*
 * Builds one game object from a ShapeSpec under the given parent: transform, tag, layer and color
 * first, then the optional collider and rigid body.
 */
#include "content/ShapeBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

// Sizes are fixed per primitive and take no account of spec.scale. A cylinder gets a 1 x 2 x 1
// box, and a plane a box 0.02 thick.
void addCollider(pl::GameObject& go, pl::PrimitiveType shape) {
    switch (shape) {
        case pl::PrimitiveType::Sphere: go.addComponent<pl::SphereCollider>(0.5f); break;
        case pl::PrimitiveType::Capsule: go.addComponent<pl::CapsuleCollider>(0.5f, 2.f); break;
        case pl::PrimitiveType::Cylinder: go.addComponent<pl::BoxCollider>(glm::vec3(1, 2, 1)); break;
        case pl::PrimitiveType::Plane: go.addComponent<pl::BoxCollider>(glm::vec3(10, 0.02f, 10)); break;
        case pl::PrimitiveType::Box: go.addComponent<pl::BoxCollider>(glm::vec3(1)); break;
    }
}

}  // namespace

pl::GameObject& buildShape(const ShapeSpec& spec, const char* name, pl::Transform& parent) {
    // The name is only a fallback; a spec with an id gives the object that id as its name.
    pl::GameObject& go = pl::createPrimitive(spec.shape, spec.id.empty() ? name : spec.id, &parent);
    go.transform().setLocalPosition(spec.pose.position);
    go.transform().setLocalEulerAngles(spec.pose.rotation);
    go.transform().setLocalScale(spec.scale);
    go.setTag(spec.tag);
    go.setLayer(spec.layer);
    go.getComponent<pl::MeshRenderer>()->material().color = spec.color;
    if (spec.collider) addCollider(go, spec.shape);
    // Mass and kinematic have no effect on a spec without a body.
    if (spec.body) {
        auto& body = go.addComponent<pl::Rigidbody>();
        body.setMass(spec.mass);
        body.setKinematic(spec.kinematic);
    }
    return go;
}

}  // namespace content
