#pragma once
// Plays procedural clips on a rig's bones and runs the IK pass after them. setTrigger switches clips
// with a short blend. Each animation step (phase 6 of the frame, through the AnimationModule):
// evaluate the clip, call OnAnimatorIK(0) on the components of this object, then solve the goals they
// set, together with the other rigs of its batch; the bones take the pose once it is solved (during the
// callbacks they still hold the last one). A disabled animator touches nothing, so a ragdoll owns the bones.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/anim/Clip.h"
#include "platform/anim/HumanoidIK.h"
#include "platform/anim/Pose.h"
#include "platform/core/Component.h"

namespace pl {

class Animator final : public Component {
public:
    explicit Animator(RigKind rig = RigKind::Humanoid);

    /// The bones the clips drive, in the rig's bone order; their current local pose becomes the rest pose.
    /// A wrong count or a missing bone logs and leaves the animator unbound (it then poses nothing).
    void bind(std::span<Transform* const> bones);
    bool bound() const { return bound_; }
    RigKind rig() const { return rig_; }

    /// Cross-fades to the clip of that name. An unknown name logs and changes nothing; the clip
    /// already playing goes on without restarting.
    void setTrigger(std::string_view name);
    const Clip& clip() const { return *clip_; }
    /// Seconds of the cross-fade a trigger starts.
    static constexpr float kBlendSeconds = 0.25f;

    // Goals for the IK pass, set from OnAnimatorIK; cleared after each solve. Humanoid rigs only.
    void setLookAtWeight(float weight) { goals_.lookWeight = std::clamp(weight, 0.f, 1.f); }
    void setLookAtPosition(const glm::vec3& world) { goals_.lookPosition = world; }
    void setIKPositionWeight(IKGoal goal, float weight) { hand(goal).positionWeight = std::clamp(weight, 0.f, 1.f); }
    void setIKRotationWeight(IKGoal goal, float weight) { hand(goal).rotationWeight = std::clamp(weight, 0.f, 1.f); }
    void setIKPosition(IKGoal goal, const glm::vec3& world) { hand(goal).position = world; }
    void setIKRotation(IKGoal goal, const glm::quat& world) { hand(goal).rotation = glm::normalize(world); }

    /// The clip part of a step alone: poses the bones as the clip and the cross-fade have them.
    void evaluate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationModule;
    // A step in the module's order: the pose is computed, the IK callbacks run and the solve corrects the
    // pose, and only then does it reach the transforms.
    bool computePose(float dt);
    void applyPose();
    // The IK pass's callbacks, which set the goals; the goals stay set until clearIK.
    void runIKCallbacks();
    IKGoals::Hand& hand(IKGoal goal) { return goals_.hands[static_cast<size_t>(goal)]; }
    bool hasIKGoals() const { return goals_.any(); }
    // Still enabled, with goals and every bone.
    bool readyToSolve();
    IKJob ikJob();
    void clearIK() { goals_ = IKGoals(); }
    bool resolveBones();
    bool bonesStillLive();

    RigKind rig_;
    bool bound_ = false;
    bool ikReady_ = false;  // humanoid bones in their parent chain
    const Clip* clip_;
    float time_ = 0;
    float blend_ = 1;  // 0..1 progress of the cross-fade from blendFrom_
    Pose blendFrom_, clipPose_, pose_;
    std::array<Ref<Transform>, kMaxBones> bones_;
    std::array<Transform*, kMaxBones> live_{};  // bones_ resolved for the current step
    uint64_t resolvedAt_ = UINT64_MAX;          // Object::destroyedCount() when live_ last held every bone
    std::array<glm::quat, kMaxBones> locals_;   // the step's local rotations, unit length, on their way to the bones
    glm::vec3 rootLocal_{0};
    std::array<glm::quat, kMaxBones> restRotation_;
    glm::vec3 restRootPosition_{0};
    IKGoals goals_;
};

}  // namespace pl
