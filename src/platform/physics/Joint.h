#pragma once
// Joints tie the Rigidbody on this object to connectedBody (or to a fixed point in the world when
// that is null). Anchor and axes are in this object's local space; the connected side's frame is taken
// from where both bodies are when the joint is first built. The joint is rebuilt after any change.
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace pl {

class Rigidbody;
struct JointState;

class Joint : public Component {
public:
    enum class Kind { ConeTwist, Hinge };

    ~Joint() override;

    Kind kind() const { return kind_; }
    Rigidbody* connectedBody() const { return connectedBody_.get(); }
    void setConnectedBody(Rigidbody* body);
    /// Local point of this object where the bodies are joined.
    const glm::vec3& anchor() const { return anchor_; }
    void setAnchor(const glm::vec3& a);
    /// Local axis: the twist axis of a cone-twist joint, the turning axis of a hinge.
    const glm::vec3& axis() const { return axis_; }
    void setAxis(const glm::vec3& a);
    /// Whether the two joined bodies still collide with each other (off by default).
    bool enableCollision() const { return enableCollision_; }
    void setEnableCollision(bool on);

    void OnEnable() override;
    void OnDisable() override;

    JointState& state() { return *state_; }

protected:
    explicit Joint(Kind kind);
    /// Drops the built joint so the world builds it again before the next step.
    void changed();

private:
    std::unique_ptr<JointState> state_;
    Kind kind_;
    Ref<Rigidbody> connectedBody_;
    glm::vec3 anchor_{0};
    glm::vec3 axis_{1, 0, 0};
    bool enableCollision_ = false;
};

/// A ball joint with a cone for swinging and a limit on twisting, as ragdoll limbs need.
class ConeTwistJoint final : public Joint {
public:
    ConeTwistJoint() : Joint(Kind::ConeTwist) {}
    /// Local axis, perpendicular to axis(), that swing1 turns about; swing2 turns about their cross product.
    const glm::vec3& swingAxis() const { return swingAxis_; }
    void setSwingAxis(const glm::vec3& a);
    /// Degrees each side, 0–180.
    float swing1Limit() const { return swing1_; }
    float swing2Limit() const { return swing2_; }
    /// Degrees each side, 0–180.
    float twistLimit() const { return twist_; }
    void setLimits(float swing1Degrees, float swing2Degrees, float twistDegrees);

private:
    glm::vec3 swingAxis_{0, 1, 0};
    float swing1_ = 45;
    float swing2_ = 45;
    float twist_ = 20;
};

/// Turns about one axis, optionally between two angles.
class HingeJoint final : public Joint {
public:
    HingeJoint() : Joint(Kind::Hinge) {}
    bool useLimits() const { return useLimits_; }
    /// Degrees, min <= 0 <= max measured from the pose at build time.
    float minAngle() const { return min_; }
    float maxAngle() const { return max_; }
    void setLimits(float minDegrees, float maxDegrees);
    void clearLimits();

private:
    bool useLimits_ = false;
    float min_ = 0;
    float max_ = 0;
};

}  // namespace pl
