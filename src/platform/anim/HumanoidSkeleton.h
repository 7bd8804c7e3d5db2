#pragma once
// The humanoid's bones as bare transforms, placed by a figure's description, with an Animator on the root
// bound to them. buildHumanoid dresses this skeleton with bodies, colliders and renderers.
#include <array>
#include <string>

#include "platform/anim/FigureDef.h"
#include "platform/core/GameObject.h"

namespace pl {

class Animator;

struct HumanoidSkeleton {
    Ref<GameObject> root;                                ///< at the feet, facing +Z; carries the Animator
    std::array<Ref<GameObject>, kHumanBoneCount> bones;  ///< HumanBone order
    Ref<Animator> animator;

    Transform& bone(HumanBone b) const { return bones[index(b)]->transform(); }
};

/// The skeleton under parent (a root object when null), active unless parent is inactive.
HumanoidSkeleton buildHumanoidSkeleton(Transform* parent, const FigureDef& figure, std::string name = "Humanoid");

namespace detail {
/// The bones and the bound animator under an existing root; the caller wakes the tree.
HumanoidSkeleton addSkeleton(GameObject& root, const FigureDef& figure);
}  // namespace detail

}  // namespace pl
