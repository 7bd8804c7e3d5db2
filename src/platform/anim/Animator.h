#pragma once
// Plays procedural clips on a rig's bones and runs the IK pass after them. setTrigger switches clips
// with a short blend. Each animation step (phase 6 of the frame, through the AnimationModule):
// evaluate the clip, call OnAnimatorIK(0) on the components of this object, then solve the goals they
// set. A disabled animator touches nothing, so a ragdoll owns the bones.
#include <array>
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
    void setLookAtWeight(float weight);
    void setLookAtPosition(const glm::vec3& world);
    void setIKPositionWeight(IKGoal goal, float weight);
    void setIKRotationWeight(IKGoal goal, float weight);
    void setIKPosition(IKGoal goal, const glm::vec3& world);
    void setIKRotation(IKGoal goal, const glm::quat& world);

    /// One step of dt seconds: clip, then the IK pass. Called by the AnimationModule for enabled animators.
    void animate(float dt);
    /// The clip part of a step alone.
    void evaluate(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AnimationModule;
    void runIK();
    void apply(const Pose& pose);
    bool resolveBones(size_t count);

    RigKind rig_;
    bool bound_ = false;
    bool ikReady_ = false;  // humanoid bones in their parent chain
    const Clip* clip_;
    float time_ = 0;
    float blend_ = 1;  // 0..1 progress of the cross-fade from blendFrom_
    Pose blendFrom_, clipPose_, pose_;
    std::array<Ref<Transform>, kMaxBones> bones_;
    std::array<Transform*, kMaxBones> live_{};  // bones_ resolved for the current step
    std::array<glm::quat, kMaxBones> restRotation_;
    glm::vec3 restRootPosition_{0};
    IKGoals goals_;
};

}  // namespace pl
