#pragma once
// A body moved by physics (dynamic) or by its transform (kinematic). Its shape is made of the enabled
// colliders on the same object; without any it still falls but touches nothing.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

enum class ForceMode {
    Force,           ///< N, acts over this one step; divided by mass
    Impulse,         ///< N·s, changes velocity at once; divided by mass
    Acceleration,    ///< m/s², acts over this one step; ignores mass
    VelocityChange,  ///< m/s, changes velocity at once; ignores mass
};

/// Axes a body may not move or turn along (Unity's values).
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

struct RigidbodyState;

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    /// kg, above 0.
    float mass() const { return mass_; }
    void setMass(float kg);
    /// A kinematic body follows its transform and pushes dynamic ones; switching to dynamic starts at rest.
    bool isKinematic() const { return kinematic_; }
    void setKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    /// Fraction of speed lost per second (Unity's drag); linear and angular.
    float drag() const { return drag_; }
    void setDrag(float perSecond);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float perSecond);
    uint32_t constraints() const { return constraints_; }
    void setConstraints(uint32_t freezeFlags);

    /// m/s, world space.
    glm::vec3 velocity() const;
    void setVelocity(const glm::vec3& v);
    /// rad/s, world space.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(const glm::vec3& w);

    /// Ignored on kinematic bodies and bodies that are not in the world.
    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    /// Pushes away from centre, scaled by 1 - distance/radius (nothing at or beyond radius; a radius of
    /// 0 gives the full force everywhere). upwardsModifier lowers the centre the push comes from.
    void addExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    void sleep();
    void wakeUp();
    bool isSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

    RigidbodyState& state() { return *state_; }

private:
    void applySettings();

    std::unique_ptr<RigidbodyState> state_;
    float mass_ = 1;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    uint32_t constraints_ = kFreezeNone;
    bool kinematic_ = false;
    bool useGravity_ = true;
};

}  // namespace pl
