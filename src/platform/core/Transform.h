#pragma once
// Position, rotation and scale of a GameObject relative to its parent; units are world units and
// radians unless a name says degrees. World values are cached and recomputed only after this transform
// or one of its parents changed (a change marks the subtree; a dirty parent implies dirty children).
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Object.h"

namespace pl {

class GameObject;

class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;
    /// Re-parents the owning object; with worldPositionStays the world pose is kept.
    void setParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform& child(int index) const;
    Transform* find(std::string_view childName) const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        markDirty();
    }
    void setLocalRotation(const glm::quat& r) {
        localRotation_ = glm::normalize(r);
        markDirty();
    }
    /// For a rotation of unit length already, such as a solver's normalised output: no second normalisation.
    void setUnitLocalRotation(const glm::quat& unit) {
        localRotation_ = unit;
        markDirty();
    }
    void setLocalScale(const glm::vec3& s) {
        localScale_ = s;
        markDirty();
    }
    /// Euler angles in degrees (pitch about X, yaw about Y, roll about Z).
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void setPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void setRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    /// World scale, ignoring any shear from rotated parents.
    glm::vec3 lossyScale() const;
    void setPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    glm::vec3 forward() const;  // local +Z in world space
    glm::vec3 right() const;    // local +X
    glm::vec3 up() const;       // local +Y

    glm::mat4 localMatrix() const;
    const glm::mat4& localToWorldMatrix() const {
        if (dirty_) refresh();
        return world_;
    }
    glm::mat4 worldToLocalMatrix() const;

    /// Whether this transform or a parent changed since clearMoved(); the physics sync reads it to skip
    /// recomposing bodies that stood still. Marked like the cached world values: a whole subtree at once.
    bool moved() const { return moved_; }
    /// Clears moved() here and on the parents that show it; other children of those parents keep theirs.
    void clearMoved();
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 inverseTransformDirection(const glm::vec3& world) const;

    /// Turns so forward points at target, keeping worldUp as close to up as possible.
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
    void rotate(const glm::vec3& axis, float degrees, bool worldSpace = false);
    void translate(const glm::vec3& delta, bool worldSpace = true);

private:
    void markDirty();
    void refresh() const;

    GameObject* owner_;
    glm::vec3 localPosition_{0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1};
    mutable glm::mat4 world_{1};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::vec3 worldScale_{1};
    mutable bool dirty_ = true;
    bool moved_ = true;
};

glm::quat eulerDegrees(const glm::vec3& degrees);
glm::vec3 toEulerDegrees(const glm::quat& q);

}  // namespace pl
