#pragma once
// A ready character body from a figure's description: the humanoid skeleton with, on every part that
// has a mass, a collider and a kinematic rigid body jointed to its parent's, a renderer on every drawn
// part and one on every worn piece. Releasing the bodies (make them dynamic and disable the animator)
// turns it into a ragdoll. Every renderer has its own material, so tints never leak to other figures.
#include <array>
#include <vector>

#include "platform/anim/FigureDef.h"
#include "platform/anim/HumanoidSkeleton.h"

namespace pl {

class Collider;
class MeshRenderer;
class Rigidbody;

struct HumanoidRig {
    HumanoidSkeleton skeleton;
    /// Per bone (HumanBone order); null where the part has no mass.
    std::array<Ref<Rigidbody>, kHumanBoneCount> bodies;
    std::array<Ref<Collider>, kHumanBoneCount> colliders;
    /// Per bone; null where the part is not drawn.
    std::array<Ref<MeshRenderer>, kHumanBoneCount> parts;
    /// The worn pieces, in the description's order.
    std::vector<Ref<MeshRenderer>> pieces;

    GameObject& bone(HumanBone b) const { return *skeleton.bones[index(b)]; }
    Animator& animator() const { return *skeleton.animator; }
    /// The jointed bodies of the ragdoll, pelvis first.
    std::vector<Rigidbody*> ragdollBodies() const;
};

/// Builds a figure under parent (a root object when null); it wakes at once unless parent is inactive.
HumanoidRig buildHumanoid(Transform* parent, const FigureDef& figure);

}  // namespace pl
