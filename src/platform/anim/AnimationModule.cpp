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
const bool kReset = Reset::add([] { gTracked.clear(); gWalking = false; });

}  // namespace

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

void AnimationModule::onAnimate() {
    (void)kReset;
    const float dt = Time::deltaTime();
    gWalking = true;
    for (size_t i = 0; i < gTracked.size(); ++i)
        if (Animator* a = gTracked[i]) a->animate(dt);
    gWalking = false;
    std::erase(gTracked, nullptr);
}

}  // namespace pl
