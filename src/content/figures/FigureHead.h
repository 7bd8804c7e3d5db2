#pragma once
// A head look of a figure: its own object under the head bone, which stays on the ragdoll until it is
// freed. Its body is kinematic and its collider starts disabled (it would fight the head bone's own);
// to knock the head off, enable the collider and make the body dynamic. The face, hair and accessory
// ride on it, so they fly with a freed head.
#include <cstdint>

#include "content/figures/FigureStyle.h"
#include "platform/core/Object.h"

namespace pl {
class GameObject;
class MeshRenderer;
class Rigidbody;
class SphereCollider;
class Transform;
}  // namespace pl

namespace content {

class FigureFace;

struct FigureHead {
    pl::Ref<pl::GameObject> object;
    pl::Ref<pl::Rigidbody> body;
    pl::Ref<pl::SphereCollider> collider;
    pl::Ref<pl::MeshRenderer> head, leftEye, rightEye, leftEyeSocket, rightEyeSocket;
    pl::Ref<FigureFace> face;
};

/// A head look named `name` on headBone, as the style has it; `mass` in kg once freed; `seed` times the
/// blinks.
FigureHead buildFigureHead(pl::Transform& headBone, const FigureStyle& style, float mass, const char* name,
                           uint32_t seed);

}  // namespace content
