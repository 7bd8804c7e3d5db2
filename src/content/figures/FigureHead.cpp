/*
 * Builds one head look out of simple shapes under a head bone. HeadFrame turns places given in
 * head radii into the bone's units, so the hair, cap and mouth follow the head's size and stretch,
 * while the eyes and glasses are measured by the build's head factor. The root object gets its
 * collider, body and skull first; the eyes come next, because the glasses are placed from their
 * positions. The face component comes last, since it takes over the finished eyes and crosses.
 */
#include "content/figures/FigureHead.h"

#include "content/figures/FigureArt.h"
#include "content/figures/FigureBody.h"
#include "content/figures/FigureFace.h"
#include "platform/anim/PartMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {

using pl::PartShape;

constexpr float kHeadAngularDrag = 0.8f;  // as the body's parts
constexpr glm::vec4 kMouth{0.45f, 0.12f, 0.12f, 1};
constexpr glm::vec4 kLens{0.08f, 0.09f, 0.12f, 1};
constexpr glm::vec4 kCross{0.12f, 0.05f, 0.05f, 1};

/// The head's stretch along each axis for its shape.
glm::vec3 shapeScale(HeadShape shape) {
    switch (shape) {
        case HeadShape::Round: break;
        case HeadShape::Long: return {0.92f, 1.12f, 0.96f};
        case HeadShape::Wide: return {1.12f, 0.93f, 1.02f};
    }
    // Round leaves the switch and gets no stretch.
    return glm::vec3(1);
}

// The mesh is built around zero and the place goes on the part's own transform, so a later scale
// works about the part's middle. Blinking relies on this: an eye flattens where it is and does not
// slide towards the head's pivot. The angles are in degrees.
pl::MeshRenderer& addPart(pl::Transform& head, const char* name, PartShape shape, const glm::vec3& at,
                          const glm::vec3& size, pl::Material material, const glm::vec3& euler = glm::vec3(0)) {
    pl::GameObject& go = pl::GameObject::create(name, &head);
    go.transform().setLocalPosition(at);
    go.transform().setLocalEulerAngles(euler);
    return go.addComponent<pl::MeshRenderer>(pl::partMesh(shape, size, glm::vec3(0)),
                                             std::vector<pl::Material>{std::move(material)});
}

/// Places on the head in its own measure: x, y, z in head radii from its centre, stretched by its shape.
struct HeadFrame {
    glm::vec3 center;
    float radius;
    glm::vec3 stretch;
    // With a radius of 0.2 and a Long head, a y of 0.5 lands 0.5 * 0.2 * 1.12 = 0.112 above the
    // centre.
    glm::vec3 at(const glm::vec3& p) const { return center + p * radius * stretch; }
    /// An ellipsoid's diameters from its half-axes in head radii.
    glm::vec3 across(const glm::vec3& half) const { return 2.f * half * radius * stretch; }
};

void addHair(pl::Transform& head, const HeadFrame& f, const FigureStyle& style) {
    const pl::Material hair{"Hair", style.colors.hair, nullptr};
    const auto cap = [&](const char* name, glm::vec3 center, glm::vec3 half) {
        addPart(head, name, PartShape::Sphere, f.at(center), f.across(half), hair);
    };
    // The rounded hairdos are ellipsoids larger than the skull but pushed back, so that the face
    // stays clear. The front of Crop ends at -0.22 + 1.07 = 0.85 radii, Bob at 0.8 and Afro at
    // 0.9, where the face reaches 1. Growing one without moving it back would start to cover the
    // face.
    switch (style.hair) {
        case HairStyle::Bald: break;
        case HairStyle::Crop: cap("Hair", {0, 0.3f, -0.22f}, {1.05f, 0.85f, 1.07f}); break;
        case HairStyle::Mohawk:
            // Before the tilt the box spans 0.65 to 1.25 radii in height, so its foot is sunk in
            // the top of the skull.
            addPart(head, "Hair", PartShape::Box, f.at({0, 0.95f, -0.1f}), f.across({0.14f, 0.3f, 0.85f}), hair,
                    {-12, 0, 0});
            break;
        case HairStyle::Bob: cap("Hair", {0, 0.12f, -0.3f}, {1.12f, 1.f, 1.1f}); break;
        case HairStyle::Bun:
            cap("Hair", {0, 0.3f, -0.22f}, {1.05f, 0.85f, 1.07f});
            cap("Bun", {0, 0.8f, -0.85f}, glm::vec3(0.36f));
            break;
        case HairStyle::Afro: cap("Hair", {0, 0.35f, -0.4f}, {1.35f, 1.25f, 1.3f}); break;
    }
}

void addAccessory(pl::Transform& head, const HeadFrame& f, const FigureStyle& style, const glm::vec3 eyes[2]) {
    const pl::Material color{"Accessory", style.colors.accessory, nullptr};
    switch (style.accessory) {
        case Accessory::None: break;
        case Accessory::Cap:
            addPart(head, "Cap", PartShape::Sphere, f.at({0, 0.62f, -0.05f}), f.across({1.04f, 0.5f, 1.06f}), color);
            addPart(head, "CapBrim", PartShape::Sphere, f.at({0, 0.5f, 0.85f}), f.across({0.75f, 0.06f, 0.55f}),
                    color);
            break;
        case Accessory::Glasses: {
            // The lenses use the same factor as the eyes and ignore the head's stretch, so they
            // still fit the eyes on a Wide or Long head.
            const float s = style.build.head;
            const pl::Material lens{"Lens", kLens, nullptr};
            for (int side = 0; side < 2; ++side)
                addPart(head, "Lens", PartShape::Sphere, eyes[side] + glm::vec3(0, 0, 0.03f * s),
                        glm::vec3(0.12f, 0.1f, 0.03f) * s, lens);
            addPart(head, "Bridge", PartShape::Box, (eyes[0] + eyes[1]) / 2.f + glm::vec3(0, 0.01f, 0.04f * s),
                    glm::vec3(0.07f, 0.018f, 0.018f) * s, color);
            break;
        }
    }
}

}  // namespace

FigureHead buildFigureHead(pl::Transform& headBone, const FigureStyle& style, float mass, const char* name,
                           uint32_t seed) {
    const HeadFrame frame{headCenter(style.build), headRadius(style.build), shapeScale(style.headShape)};
    FigureHead h;
    pl::GameObject& go = pl::GameObject::create(name, &headBone);
    pl::Transform& head = go.transform();
    h.object = &go;
    auto& collider = go.addComponent<pl::SphereCollider>(frame.radius, frame.center);
    collider.setEnabled(false);
    h.collider = &collider;
    auto& body = go.addComponent<pl::Rigidbody>();
    body.setMass(mass);
    body.setKinematic(true);
    body.setAngularDrag(kHeadAngularDrag);
    h.body = &body;
    // The object's origin is the head bone's pivot, so the centre is baked into the mesh, just as
    // it is given to the collider. The two must use the same frame or the visible head and its hit
    // shape would part.
    h.head = &go.addComponent<pl::MeshRenderer>(
        pl::partMesh(PartShape::Sphere, frame.across(glm::vec3(1)), frame.center),
        std::vector<pl::Material>{{"Head", style.colors.skin, nullptr}});

    const pl::Material socket{"EyeSocket", style.colors.eyeSocket, nullptr};
    const pl::Material eye{"Eye", style.colors.eye, eyeTexture()};
    const pl::Material cross{"Cross", kCross, nullptr};
    const float s = style.build.head;
    const glm::vec3 socketSize = glm::vec3(0.1f, 0.12f, 0.05f) * s, eyeSize = glm::vec3(0.085f, 0.1f, 0.05f) * s;
    glm::vec3 eyes[2];
    pl::Ref<pl::GameObject> crosses[2];
    for (int side = 0; side < 2; ++side) {
        const bool left = side == 0;  // the figure's left is -X
        // On the face's surface, whatever the head's stretch.
        const glm::vec3 at = frame.center + glm::vec3(0.075f * (left ? -1.f : 1.f), 0.03f, 0.18f * frame.stretch.z) * s;
        // The eye is smaller than its socket and sits slightly in front of it, which leaves the
        // socket showing as a rim.
        eyes[side] = at + glm::vec3(0, 0, 0.012f * s);
        (left ? h.leftEyeSocket : h.rightEyeSocket) =
            &addPart(head, left ? "LeftEyeSocket" : "RightEyeSocket", PartShape::Sphere, at, socketSize, socket);
        (left ? h.leftEye : h.rightEye) =
            &addPart(head, left ? "LeftEye" : "RightEye", PartShape::Sphere, eyes[side], eyeSize, eye);
        pl::GameObject& x = pl::GameObject::create(left ? "LeftCross" : "RightCross", &head);
        // The cross must clear whatever covers the eye. Glasses reach 0.03 + 0.015 = 0.045 head
        // factors in front of the eye's centre, so 0.05 puts the cross just ahead of the lens.
        x.transform().setLocalPosition(eyes[side] + glm::vec3(0, 0, 0.05f * s));
        x.transform().setLocalScale(glm::vec3(0.1f * s));
        x.addComponent<pl::MeshRenderer>(crossMesh(), std::vector<pl::Material>{cross});
        crosses[side] = &x;
    }
    // The quarter turn about z swings the capsule's y axis across the face. Its centre is about
    // 0.98 radii out, as 0.44 and 0.88 squared add up to 0.97, so it is partly sunk in the skin.
    addPart(head, "Mouth", PartShape::Capsule, frame.at({0, -0.44f, 0.88f}),
            glm::vec3(0.06f, 0.42f, 0) * frame.radius, {"Mouth", kMouth, nullptr}, {0, 0, 90});
    addHair(head, frame, style);
    addAccessory(head, frame, style, eyes);
    // Its constructor hides both crosses, so they must exist by now.
    h.face = &go.addComponent<FigureFace>(h.leftEye->transform(), h.rightEye->transform(), *crosses[0], *crosses[1],
                                          seed);
    return h;
}

}  // namespace content
