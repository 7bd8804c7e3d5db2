#pragma once
// A headless engine with the animation module in place, and helpers to read bone poses.
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "content/figures/FigureBody.h"
#include "platform/anim/AnimationModule.h"
#include "platform/anim/Animator.h"
#include "platform/anim/HumanoidSkeleton.h"
#include "support/EngineFixture.h"

namespace pltest {

class AnimFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine().addModule(&module_);
    }
    pl::AnimationModule module_;
};

/// Angle between two rotations, in degrees.
inline float angleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2 * std::acos(d));
}

/// Angle between two directions, in degrees.
inline float angleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float d = glm::dot(glm::normalize(a), glm::normalize(b));
    return glm::degrees(std::acos(std::clamp(d, -1.f, 1.f)));
}

}  // namespace pltest
