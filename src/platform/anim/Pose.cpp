/*
 * Mixes root offsets linearly and rotations by slerp, leaving rotations of out from index bones
 * onward untouched.
 */
#include "platform/anim/Pose.h"

namespace pl {

void blendPoses(const Pose& a, const Pose& b, float t, size_t bones, Pose& out) {
    out.rootOffset = glm::mix(a.rootOffset, b.rootOffset, t);
    for (size_t i = 0; i < bones; ++i) out.rotation[i] = glm::slerp(a.rotation[i], b.rotation[i], t);
}

}  // namespace pl
