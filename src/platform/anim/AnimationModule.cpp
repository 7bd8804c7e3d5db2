#include "platform/anim/AnimationModule.h"

#include <algorithm>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"

namespace pl {
namespace {

// Enabled animators. While a step runs, one that leaves is nulled rather than erased so the walk
// over the list stays valid; the holes are closed after the walk.
std::vector<Animator*> gTracked;
bool gWalking = false;
// Animators whose IK waits for a shared solve, a batch at a time. A later animator's callback may
// destroy or disable an earlier one: the Ref tells, once anything was destroyed.
struct Waiting {
    Animator* animator;
    Ref<Animator> ref;
};
std::vector<Waiting> gSolving;
std::vector<IKJob> gJobs;
const bool kAnimationModuleReset = Reset::add([] {
    gTracked.clear();
    gWalking = false;
    gSolving.clear();
    gJobs.clear();
});

}  // namespace

// Solves the waiting animators that are still there and ready after the callbacks since they joined, then
// hands every waiting pose to its bones.
void AnimationModule::solveWaiting(uint64_t destroyedBefore) {
    const bool intact = Object::destroyedCount() == destroyedBefore;
    for (Waiting& w : gSolving) {
        if (!intact) w.animator = w.ref.get();
        if (w.animator && w.animator->readyToSolve()) gJobs.push_back(w.animator->ikJob());
    }
    solveHumanoidIK(gJobs);
    gJobs.clear();
    // Even one disabled since its callbacks takes the pose it was computed to have; only its IK is skipped.
    for (const Waiting& w : gSolving)
        if (w.animator) {
            w.animator->applyPose();
            w.animator->clearIK();
        }
    gSolving.clear();
}

void AnimationModule::track(Animator& animator) {
    if (std::find(gTracked.begin(), gTracked.end(), &animator) == gTracked.end()) gTracked.push_back(&animator);
}

void AnimationModule::untrack(Animator& animator) {
    auto it = std::find(gTracked.begin(), gTracked.end(), &animator);
    if (it == gTracked.end()) return;
    if (gWalking)
        *it = nullptr;
    else
        gTracked.erase(it);
}

size_t AnimationModule::trackedCount() {
    return static_cast<size_t>(std::count_if(gTracked.begin(), gTracked.end(), [](Animator* a) { return a; }));
}

void AnimationModule::onAnimate() { step(Time::deltaTime()); }

void AnimationModule::step(float dt) {
    (void)kAnimationModuleReset;
    gWalking = true;
    uint64_t destroyedBefore = 0;
    for (size_t i = 0; i < gTracked.size(); ++i) {
        Animator* a = gTracked[i];
        if (!a) continue;
        if (!a->computePose(dt)) continue;
        a->runIKCallbacks();
        if (!a->hasIKGoals()) {
            a->applyPose();
            continue;
        }
        if (gSolving.empty()) destroyedBefore = Object::destroyedCount();
        gSolving.push_back({a, a});
        // A full batch is solved at once, while its bones are still in the cache.
        if (gSolving.size() == kIKBatch) solveWaiting(destroyedBefore);
    }
    solveWaiting(destroyedBefore);
    gWalking = false;
    std::erase(gTracked, nullptr);
}

}  // namespace pl
