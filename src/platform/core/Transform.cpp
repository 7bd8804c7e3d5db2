/*
 * Keeps a local position, rotation and scale, and derives the world pose from them when it is
 * read. World-space writes are converted to local values and end in markDirty(), which flags the
 * whole subtree; the next world read calls refresh(), which brings the parent chain up to date
 * first. The tree itself lives in the owning GameObjects, so parent and child lookups go through
 * owner_. Reading a world value clears the dirty flag but leaves the moved flag for clearMoved().
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "platform/core/GameObject.h"

namespace pl {

// Takes pitch, yaw and roll as x, y and z: (0, 90, 0) turns forward (0, 0, 1) into (1, 0, 0).
glm::quat eulerDegrees(const glm::vec3& d) {
    const glm::vec3 r = glm::radians(d);
    // Z first, then X, then Y: yaw is applied last, as scene data expects.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 toEulerDegrees(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    glm::vec3 d = glm::degrees(glm::vec3(x, y, z));
    // Negative angles gain a full turn, so a pitch of -30 reads back as 330.
    for (int i = 0; i < 3; ++i)
        if (d[i] < 0) d[i] += 360.f;
    return d;
}

Transform* Transform::parent() const { return owner_->parent() ? &owner_->parent()->transform() : nullptr; }

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    // The world pose has to be read before the owner changes parent; afterwards these calls would
    // answer for the new parent.
    const glm::vec3 p = position();
    const glm::quat r = rotation();
    const glm::vec3 s = lossyScale();
    owner_->setParentObject(newParent ? &newParent->gameObject() : nullptr);
    markDirty();
    if (worldPositionStays) {
        setPositionAndRotation(p, r);
        // Divides axis by axis: a world scale of 2 under a parent scale of 4 becomes a local scale
        // of 0.5.
        const glm::vec3 ps = parent() ? parent()->lossyScale() : glm::vec3(1);
        setLocalScale(s / ps);
    }
}

int Transform::childCount() const { return static_cast<int>(owner_->children().size()); }
// The index is not checked here; it must lie in 0 to childCount() - 1.
Transform& Transform::child(int index) const { return owner_->children()[index]->transform(); }

// Searches direct children, not deeper levels; the first match wins, and null means none.
Transform* Transform::find(std::string_view childName) const {
    for (auto& c : owner_->children())
        if (c->name() == childName) return &c->transform();
    return nullptr;
}

glm::vec3 Transform::localEulerAngles() const { return toEulerDegrees(localRotation_); }
void Transform::setLocalEulerAngles(const glm::vec3& d) { setLocalRotation(eulerDegrees(d)); }

// Scaling the rotation's columns gives translation * rotation * scale without two more matrix
// products.
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = glm::vec4(localPosition_, 1);
    return m;
}

void Transform::markDirty() {
    // Both flags are tested because they are cleared separately: after a world read only moved_ is
    // still set, and the subtree needs marking again.
    if (dirty_ && moved_) return;  // its subtree is marked already
    dirty_ = moved_ = true;
    for (auto& child : owner_->children()) child->transform().markDirty();
}

void Transform::clearMoved() {
    // A marked parent implies marked children, so the walk stops at the first unmarked parent.
    for (Transform* t = this; t && t->moved_; t = t->parent()) t->moved_ = false;
}

void Transform::refresh() const {
    const Transform* p = parent();
    if (p) {
        // This call refreshes the parent, so it must come before the direct reads of its cached
        // rotation and scale below.
        world_ = p->localToWorldMatrix() * localMatrix();
        worldRotation_ = glm::normalize(p->worldRotation_ * localRotation_);
        worldScale_ = p->worldScale_ * localScale_;
    } else {
        world_ = localMatrix();
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    dirty_ = false;
}

glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return glm::vec3(localToWorldMatrix()[3]); }

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    if (dirty_) refresh();
    return worldRotation_;
}

void Transform::setRotation(const glm::quat& world) {
    const Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse goes on the left.
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const { return toEulerDegrees(rotation()); }
void Transform::setEulerAngles(const glm::vec3& d) { setRotation(eulerDegrees(d)); }

glm::vec3 Transform::lossyScale() const {
    if (dirty_) refresh();
    return worldScale_;
}

void Transform::setPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    setPosition(p);
    setRotation(r);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}
glm::vec3 Transform::transformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::inverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 d = target - position();
    if (glm::dot(d, d) < 1e-12f) return;
    const glm::vec3 z = glm::normalize(d);
    glm::vec3 x = glm::cross(worldUp, z);
    // Looking along worldUp leaves no sideways axis, so Z stands in: looking straight up gives x =
    // (-1, 0, 0) and up = (0, 0, 1).
    if (glm::dot(x, x) < 1e-12f) x = glm::cross(glm::vec3(0, 0, 1), z);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    setRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

void Transform::rotate(const glm::vec3& axis, float degrees, bool worldSpace) {
    // The axis must not be zero, as it is normalised here.
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    if (worldSpace)
        setRotation(q * rotation());
    else
        setLocalRotation(localRotation_ * q);
}

void Transform::translate(const glm::vec3& delta, bool worldSpace) {
    setPosition(position() + (worldSpace ? delta : transformDirection(delta)));
}

}  // namespace pl
