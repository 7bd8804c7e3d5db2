#pragma once
// Shapes that collide and are cast against. On an object with a Rigidbody they form that body's
// shape; otherwise each is a static collider that follows its transform. Sizes are in the object's
// local units and take its world scale into account. A disabled collider is out of the world.
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

class Rigidbody;
struct ColliderState;

class Collider : public Component {
public:
    enum class Kind { Box, Sphere, Capsule };

    ~Collider() override;

    Kind kind() const { return kind_; }
    /// Local offset of the shape's centre from the object's origin.
    const glm::vec3& center() const { return center_; }
    void setCenter(const glm::vec3& c);
    /// The body this collider belongs to, or null when it is static.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

    ColliderState& state() { return *state_; }

protected:
    explicit Collider(Kind kind);
    /// Rebuilds the shape after a size change.
    void shapeChanged();

private:
    std::unique_ptr<ColliderState> state_;
    Kind kind_;
    glm::vec3 center_{0};
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(const glm::vec3& size = glm::vec3(1), const glm::vec3& center = glm::vec3(0));
    /// Full edge lengths, local units.
    const glm::vec3& size() const { return size_; }
    void setSize(const glm::vec3& s);

private:
    glm::vec3 size_;
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, const glm::vec3& center = glm::vec3(0));
    float radius() const { return radius_; }
    void setRadius(float r);

private:
    float radius_;
};

class CapsuleCollider final : public Collider {
public:
    /// direction: 0 = local X, 1 = Y, 2 = Z; height is the full length including both caps.
    explicit CapsuleCollider(float radius = 0.5f, float height = 2, int direction = 1,
                             const glm::vec3& center = glm::vec3(0));
    float radius() const { return radius_; }
    float height() const { return height_; }
    int direction() const { return direction_; }
    void setRadius(float r);
    void setHeight(float h);
    void setDirection(int axis);

private:
    float radius_;
    float height_;
    int direction_;
};

}  // namespace pl
