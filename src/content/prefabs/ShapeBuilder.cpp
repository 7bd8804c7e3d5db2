/*
 * Creates one primitive from a descriptor and applies its pose, scale, tag, layer and colour, then
 * adds a collider and a rigid body if asked. Physics is optional, so a shape may be mere
 * decoration.
 */
#include "content/prefabs/ShapeBuilder.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

// Sizes are those of the unscaled primitive, and the object's scale stretches them: a box scaled
// to (2, 1, 4) collides as 2 by 1 by 4. Cylinders get a box, and planes a slab 0.02 thick.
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

pl::GameObject& buildShape(const ShapeDesc& desc, const char* name, pl::Transform& parent) {
    // The descriptor's id wins over the caller's name, which serves only as a fallback.
    pl::GameObject& go = pl::createPrimitive(desc.shape, desc.id.empty() ? name : desc.id, &parent);
    go.transform().setLocalPosition(desc.pose.position);
    go.transform().setLocalEulerAngles(desc.pose.rotation);
    go.transform().setLocalScale(desc.scale);
    go.setTag(desc.tag);
    go.setLayer(desc.layer);
    go.getComponent<pl::MeshRenderer>()->material().color = desc.color;
    if (desc.collider) addCollider(go, desc.shape);
    // Mass and the kinematic flag have no effect unless a body is requested.
    if (desc.body) {
        auto& body = go.addComponent<pl::Rigidbody>();
        body.setMass(desc.mass);
        body.setKinematic(desc.kinematic);
    }
    return go;
}

}  // namespace content
