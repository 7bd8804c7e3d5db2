#include "platform/physics/BulletMath.h"

namespace pl::phys {

int worldPose(const Transform& t, Pose& out) {
    const Transform* parent = t.parent();
    if (!parent) {
        out.position = t.localPosition();
        out.rotation = t.localRotation();
        out.scale = t.localScale();
        return 0;
    }
    const int depth = worldPose(*parent, out) + 1;
    out.position += out.rotation * (out.scale * t.localPosition());
    out.rotation = out.rotation * t.localRotation();
    out.scale *= t.localScale();
    return depth;
}

void setWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation) {
    const Transform* parent = t.parent();
    if (!parent) {
        t.setLocalPosition(position);
        t.setLocalRotation(rotation);
        return;
    }
    Pose p;
    worldPose(*parent, p);
    const glm::quat inv = glm::inverse(p.rotation);
    glm::vec3 local = inv * (position - p.position);
    for (int i = 0; i < 3; ++i)
        if (p.scale[i] != 0) local[i] /= p.scale[i];
    t.setLocalPosition(local);
    t.setLocalRotation(inv * rotation);
}

}  // namespace pl::phys
