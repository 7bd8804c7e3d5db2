#include "content/figures/FigureHead.h"

#include "content/figures/FaceTextures.h"
#include "content/figures/FigureBody.h"
#include "platform/anim/PartMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

constexpr float kAngularDrag = 0.8f;  // as the body's parts

pl::Ref<pl::MeshRenderer> addFacePart(pl::Transform& head, const char* name, const glm::vec3& at,
                                      const glm::vec3& size, pl::Material material) {
    pl::GameObject& go = pl::GameObject::create(name, &head);
    go.transform().setLocalPosition(at);
    return &go.addComponent<pl::MeshRenderer>(pl::partMesh(pl::PartShape::Sphere, size, glm::vec3(0)),
                                              std::vector<pl::Material>{std::move(material)});
}

}  // namespace

FigureHead buildFigureHead(pl::Transform& headBone, const FigureStyle& style, float mass, const char* name) {
    const float radius = headRadius(style.build);
    const glm::vec3 center = headCenter(style.build);
    FigureHead h;
    pl::GameObject& go = pl::GameObject::create(name, &headBone);
    h.object = &go;
    auto& collider = go.addComponent<pl::SphereCollider>(radius, center);
    collider.setEnabled(false);
    h.collider = &collider;
    auto& body = go.addComponent<pl::Rigidbody>();
    body.setMass(mass);
    body.setKinematic(true);
    body.setAngularDrag(kAngularDrag);
    h.body = &body;
    h.head = &go.addComponent<pl::MeshRenderer>(pl::partMesh(pl::PartShape::Sphere, glm::vec3(2 * radius), center),
                                                std::vector<pl::Material>{{"Head", style.colors.skin, nullptr}});
    const pl::Material socket{"EyeSocket", style.colors.eyeSocket, nullptr};
    const pl::Material eye{"Eye", style.colors.eye, eyeTexture()};
    const float scale = style.build.head;
    const glm::vec3 socketSize = glm::vec3(0.1f, 0.12f, 0.05f) * scale, eyeSize = glm::vec3(0.085f, 0.1f, 0.05f) * scale;
    for (float side : {-1.f, 1.f}) {
        const bool left = side < 0;  // the figure's left is -X
        const glm::vec3 at = glm::vec3(0.075f * side, 0.03f, 0.18f) * scale + glm::vec3(0, center.y, 0);
        (left ? h.leftEyeSocket : h.rightEyeSocket) =
            addFacePart(go.transform(), left ? "LeftEyeSocket" : "RightEyeSocket", at, socketSize, socket);
        (left ? h.leftEye : h.rightEye) = addFacePart(go.transform(), left ? "LeftEye" : "RightEye",
                                                      at + glm::vec3(0, 0, 0.012f * scale), eyeSize, eye);
    }
    return h;
}

}  // namespace content
