/*
 * Turns clip time into bone poses in two halves: computePose fills the buffers locals_ and
 * rootLocal_, and applyPose copies them to the transforms. Between the two, callbacks set goals
 * and the IK solve works on locals_, which ikJob passes by pointer. A successful bind must come
 * first, since resolveBones refuses an unbound animator. The raw pointers in live_ are reused
 * until the count of destroyed objects changes.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/anim/AnimationModule.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace pl {
Animator::Animator(RigKind rig) : rig_(rig), clip_(&defaultClip(rig)) {}

void Animator::bind(std::span<Transform* const> bones) {
    bound_ = false;
    ikReady_ = false;
    // No longer matches a real count, so pointers resolved for a former binding are not reused.
    resolvedAt_ = UINT64_MAX;
    if (bones.size() != boneCount(rig_)) {
        Log::line("Animator: a " + std::string(rig_ == RigKind::Humanoid ? "humanoid" : "arm") + " rig needs " +
                  std::to_string(boneCount(rig_)) + " bones, got " + std::to_string(bones.size()));
        return;
    }
    for (size_t i = 0; i < bones.size(); ++i) {
        if (!bones[i]) {
            Log::line("Animator: bone " + std::to_string(i) + " is missing");
            return;
        }
        bones_[i] = bones[i];
        restRotation_[i] = bones[i]->localRotation();
    }
    restRootPosition_ = bones[0]->localPosition();
    ikReady_ = rig_ == RigKind::Humanoid;
    // Bone 0 is the root and is skipped. A single other bone that is not the direct child of its
    // rig parent turns IK off, while clips still play.
    for (size_t i = 1; ikReady_ && i < bones.size(); ++i)
        ikReady_ = bones[i]->parent() == bones[index(parentOf(static_cast<HumanBone>(i)))];
    if (rig_ == RigKind::Humanoid && !ikReady_)
        Log::line("Animator: the bones do not form the humanoid chain; IK is off");
    bound_ = true;
}

void Animator::setTrigger(std::string_view name) {
    const Clip* next = findClip(rig_, name);
    if (!next) {
        Log::line("Animator: no clip named \"" + std::string(name) + "\"");
        return;
    }
    if (next == clip_) return;
    // The fade starts from the pose last computed, itself perhaps half-way through a fade, so a
    // trigger in mid-fade causes no jump.
    blendFrom_ = pose_;
    blend_ = 0;
    clip_ = next;
    time_ = 0;
}

bool Animator::resolveBones() {
    if (!bound_) return false;
    for (size_t i = 0; i < boneCount(rig_); ++i)
        if (!(live_[i] = bones_[i].get())) return false;
    // Recorded only once every bone has resolved, so a pass that failed part-way does not vouch
    // for its pointers.
    resolvedAt_ = Object::destroyedCount();
    return true;
}

// The bones resolved last are still good unless something was destroyed since.
bool Animator::bonesStillLive() { return Object::destroyedCount() == resolvedAt_ || resolveBones(); }

void Animator::evaluate(float dt) {
    if (computePose(dt)) applyPose();
}

bool Animator::computePose(float dt) {
    if (!resolveBones()) return false;
    time_ += dt;
    // The clip receives the fraction of a cycle: with a period of 2 s, a time of 5 s is 2.5 cycles
    // and gives 0.5.
    const float cycles = time_ / clip_->period;
    clipPose_ = Pose();  // clips write only the bones they move
    clip_->evaluate(cycles - std::floor(cycles), clipPose_);
    if (blend_ < 1) {
        // A step of 0.05 s adds 0.2 to the progress; the cap keeps a long frame from blending past
        // the new clip.
        blend_ = std::min(1.f, blend_ + dt / kBlendSeconds);
        blendPoses(blendFrom_, clipPose_, blend_, boneCount(rig_), pose_);
    } else {
        pose_ = clipPose_;
    }
    // Clip rotations are relative to the rest pose, so an identity leaves the bone at rest. The
    // product is normalised because applyPose hands it to setUnitLocalRotation.
    for (size_t i = 0; i < boneCount(rig_); ++i) locals_[i] = glm::normalize(restRotation_[i] * pose_.rotation[i]);
    rootLocal_ = restRootPosition_ + pose_.rootOffset;
    return true;
}

void Animator::applyPose() {
    // An IK callback may have destroyed a bone since computePose; the whole pose is then dropped,
    // not applied in part.
    if (!bonesStillLive()) return;
    for (size_t i = 0; i < boneCount(rig_); ++i) live_[i]->setUnitLocalRotation(locals_[i]);
    live_[0]->setLocalPosition(rootLocal_);
}

void Animator::runIKCallbacks() {
    const auto& comps = gameObject().components();
    // Size and enabled state are read again on each turn, because a callback may add components or
    // disable this animator.
    for (size_t i = 0; i < comps.size() && isActiveAndEnabled(); ++i) {
        Component* c = comps[i].get();
        if ((c->hooks() & kHookAnimatorIK) && c->isActiveAndEnabled()) c->OnAnimatorIK(0);
    }
}

bool Animator::readyToSolve() { return ikReady_ && isActiveAndEnabled() && goals_.any() && bonesStillLive(); }

// Call only after readyToSolve, which makes sure live_ is current. The job points into live_ and
// locals_, so it must be solved before the next step overwrites them.
IKJob Animator::ikJob() {
    return {std::span<Transform* const>(live_.data(), kIKBoneCount), locals_.data(), rootLocal_, goals_};
}

void Animator::OnEnable() { AnimationModule::track(*this); }
void Animator::OnDisable() { AnimationModule::untrack(*this); }

}  // namespace pl
