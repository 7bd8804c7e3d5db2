#pragma once
// The humanoid IK solve: the look-at turns chest, neck and head toward a point, then a two-bone
// solver bends each arm toward its hand goal. Weights blend from the clip's pose (0) to the goal (1).
#include <array>
#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/anim/Pose.h"

namespace pl {

class Transform;

enum class IKGoal { LeftHand, RightHand };

struct IKGoals {
    float lookWeight = 0;       ///< 0..1
    glm::vec3 lookPosition{0};  ///< world
    struct Hand {
        float positionWeight = 0;        ///< 0..1
        float rotationWeight = 0;        ///< 0..1
        glm::vec3 position{0};           ///< world
        glm::quat rotation{1, 0, 0, 0};  ///< world
    };
    std::array<Hand, 2> hands;  ///< indexed by IKGoal

    bool any() const;
};

/// Farthest the look-at turns the head from where the clip points it, in degrees.
constexpr float kMaxLookDegrees = 100;

/// One rig to solve. The bones are the humanoid's in HumanBone order from the pelvis through HandR (the
/// parent chain intact); the solve reads their local positions and scales, except the pelvis position
/// given here, and reads and writes the local rotations given here (unit length, the same order) instead
/// of the transforms': the caller applies them after.
struct IKJob {
    std::span<Transform* const> bones;
    glm::quat* rotations;
    glm::vec3 pelvisPosition;
    IKGoals goals;
};

/// Bones a job lists: the humanoid's from the pelvis through HandR.
constexpr size_t kIKBoneCount = index(HumanBone::HandR) + 1;

/// Rigs the solve takes side by side, one per vector lane.
constexpr size_t kIKBatch = 8;

/// Solves every job. Rigs are independent: solving many in one call lets their steps overlap.
void solveHumanoidIK(std::span<const IKJob> jobs);

}  // namespace pl
