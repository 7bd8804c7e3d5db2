#pragma once
// A pose of a rig: one rotation per bone relative to its rest pose, plus an offset of the root bone.
// Clips write poses; the animator blends them and applies them over the rest pose.
#include <array>
#include <cstddef>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace pl {

/// The kind of skeleton a clip is made for.
enum class RigKind { Humanoid, Arm };

/// Bones of the humanoid rig, parents before children. Left is the figure's own left (-X).
enum class HumanBone {
    Pelvis,
    Spine,
    Chest,
    Neck,
    Head,
    UpperArmL,
    LowerArmL,
    HandL,
    UpperArmR,
    LowerArmR,
    HandR,
    UpperLegL,
    LowerLegL,
    FootL,
    UpperLegR,
    LowerLegR,
    FootR,
    Count
};

/// Bones of the one-arm rig (the player's punch arm).
enum class ArmBone { UpperArm, Forearm, Fist, Count };

constexpr size_t kHumanBoneCount = static_cast<size_t>(HumanBone::Count);
constexpr size_t kArmBoneCount = static_cast<size_t>(ArmBone::Count);
constexpr size_t kMaxBones = kHumanBoneCount;

/// The bone each humanoid bone hangs from; the pelvis (the root bone) answers itself.
constexpr HumanBone parentOf(HumanBone b) {
    switch (b) {
        case HumanBone::Spine:
        case HumanBone::UpperLegL:
        case HumanBone::UpperLegR: return HumanBone::Pelvis;
        case HumanBone::Chest: return HumanBone::Spine;
        case HumanBone::Neck:
        case HumanBone::UpperArmL:
        case HumanBone::UpperArmR: return HumanBone::Chest;
        case HumanBone::Head: return HumanBone::Neck;
        case HumanBone::LowerArmL: return HumanBone::UpperArmL;
        case HumanBone::HandL: return HumanBone::LowerArmL;
        case HumanBone::LowerArmR: return HumanBone::UpperArmR;
        case HumanBone::HandR: return HumanBone::LowerArmR;
        case HumanBone::LowerLegL: return HumanBone::UpperLegL;
        case HumanBone::FootL: return HumanBone::LowerLegL;
        case HumanBone::LowerLegR: return HumanBone::UpperLegR;
        case HumanBone::FootR: return HumanBone::LowerLegR;
        default: return HumanBone::Pelvis;
    }
}

constexpr size_t boneCount(RigKind kind) { return kind == RigKind::Humanoid ? kHumanBoneCount : kArmBoneCount; }
constexpr size_t index(HumanBone b) { return static_cast<size_t>(b); }
constexpr size_t index(ArmBone b) { return static_cast<size_t>(b); }

struct Pose {
    /// Added to the root bone's rest local position (world units, in the rig's parent space).
    glm::vec3 rootOffset{0};
    /// Applied after each bone's rest local rotation.
    std::array<glm::quat, kMaxBones> rotation;

    Pose() { rotation.fill(glm::quat(1, 0, 0, 0)); }
};

/// Blends a toward b by t (0..1) bone by bone.
void blendPoses(const Pose& a, const Pose& b, float t, size_t bones, Pose& out);

}  // namespace pl
