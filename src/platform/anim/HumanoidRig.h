#pragma once
// A ready character body: the humanoid skeleton with, on every part, a collider, a kinematic rigid
// body jointed to its parent's with human-like limits, and a renderer. Releasing the bodies (make them
// dynamic and disable the animator) turns it into a ragdoll. Colours come from the look; every renderer
// has its own material, so tints never leak to other characters.
#include <array>
#include <vector>

#include <glm/glm.hpp>

#include "platform/anim/HumanoidSkeleton.h"

namespace pl {

class Collider;
class MeshRenderer;
class Rigidbody;
class SphereCollider;

struct HumanoidLook {
    glm::vec4 skin{0.98f, 0.78f, 0.62f, 1};
    glm::vec4 shirt{0.22f, 0.48f, 0.86f, 1};
    glm::vec4 pants{0.2f, 0.22f, 0.32f, 1};
    glm::vec4 shoes{0.16f, 0.11f, 0.08f, 1};
    glm::vec4 eye{1, 1, 1, 1};  ///< multiplies the eye texture
    glm::vec4 eyeSocket{0.86f, 0.6f, 0.5f, 1};
};

/// The look of a head: its own object under the head bone, which stays on the ragdoll until it is
/// freed. Its body is kinematic and its collider starts disabled (it would fight the head bone's own);
/// to knock the head off, enable the collider and make the body dynamic.
struct HumanoidHead {
    Ref<GameObject> object;
    Ref<Rigidbody> body;
    Ref<SphereCollider> collider;
    Ref<MeshRenderer> head, leftEye, rightEye, leftEyeSocket, rightEyeSocket;
};

struct HumanoidRig {
    HumanoidSkeleton skeleton;
    /// Per bone (HumanBone order); null for the neck, which rides on the chest.
    std::array<Ref<Rigidbody>, kHumanBoneCount> bodies;
    std::array<Ref<Collider>, kHumanBoneCount> colliders;
    /// Clothes and skin of the body, the neck included (not the head).
    std::vector<Ref<MeshRenderer>> bodyRenderers;
    HumanoidHead head;

    GameObject& bone(HumanBone b) const { return *skeleton.bones[index(b)]; }
    Animator& animator() const { return *skeleton.animator; }
    /// The jointed bodies of the ragdoll, pelvis first (the head's own look is not among them).
    std::vector<Rigidbody*> ragdollBodies() const;
};

/// Builds a character under parent (a root object when null); it wakes at once unless parent is inactive.
HumanoidRig buildHumanoid(Transform* parent, const HumanoidLook& look = {});
/// Another head look on the head bone, e.g. to swap looks by activating one and deactivating the other.
HumanoidHead buildHumanoidHead(Transform& headBone, const HumanoidLook& look);

}  // namespace pl
