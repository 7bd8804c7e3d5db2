/*
 * Turns a transform's local pose into a world pose and back by walking the parent chain. worldPose
 * recurses to the root and composes on the way down; setWorldPose undoes the parent's pose and
 * then runs the same compose step, so both give identical bits.
 */
#include "platform/physics/BulletMath.h"

namespace pl::phys {
namespace {

// One out-of-line step shared by both walks, so both round identically.
[[gnu::noinline]] void compose(Pose& parentThenChild, const Transform& child) {
    // Position goes first: it needs the parent's rotation and scale before the next two lines
    // overwrite them.
    parentThenChild.position += parentThenChild.rotation * (parentThenChild.scale * child.localPosition());
    parentThenChild.rotation = parentThenChild.rotation * child.localRotation();
    parentThenChild.scale *= child.localScale();
}

}  // namespace

int worldPose(const Transform& t, Pose& out) {
    const Transform* parent = t.parent();
    if (!parent) {
        out.position = t.localPosition();
        out.rotation = t.localRotation();
        out.scale = t.localScale();
        return 0;
    }
    const int depth = worldPose(*parent, out) + 1;
    compose(out, t);
    return depth;
}

void setWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation, Pose& out) {
    const Transform* parent = t.parent();
    if (!parent) {
        t.setLocalPosition(position);
        t.setLocalRotation(rotation);
        out.position = t.localPosition();
        out.rotation = t.localRotation();
        out.scale = t.localScale();
        return;
    }
    worldPose(*parent, out);
    const glm::quat inv = glm::inverse(out.rotation);
    glm::vec3 local = inv * (position - out.position);
    // Undoes the parent scale after its rotation, the reverse of compose: 4 under scale 2 becomes
    // 2. A zero axis stays undivided.
    for (int i = 0; i < 3; ++i)
        if (out.scale[i] != 0 && out.scale[i] != 1) local[i] /= out.scale[i];  // most parents are unscaled
    t.setLocalPosition(local);
    t.setLocalRotation(inv * rotation);
    compose(out, t);
}

}  // namespace pl::phys
