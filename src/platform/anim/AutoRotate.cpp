/*
 * Each Update turns the transform by speed times the frame's time, so the rate doesn't depend on
 * frame rate.
 */
#include "platform/anim/AutoRotate.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace pl {

AutoRotate::AutoRotate(float degreesPerSecond, const glm::vec3& axis, bool worldSpace)
    : speed_(degreesPerSecond), axis_(axis), worldSpace_(worldSpace) {
    // Compares squared length: an axis shorter than 1e-6 counts as zero.
    if (glm::dot(axis_, axis_) < 1e-12f) {
        Log::line("AutoRotate: the axis is zero; turning about Y");
        axis_ = {0, 1, 0};
    }
}

void AutoRotate::Update() { transform().rotate(axis_, speed_ * Time::deltaTime(), worldSpace_); }

}  // namespace pl
