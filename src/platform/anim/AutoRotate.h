#pragma once
// Turns its object steadily about an axis: fans, wheels, signs. Disable it to stop the turning.
#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

class AutoRotate final : public Component {
public:
    /// degreesPerSecond may be negative; axis is in the object's own space unless worldSpace.
    explicit AutoRotate(float degreesPerSecond = 90, const glm::vec3& axis = {0, 1, 0}, bool worldSpace = false);

    float degreesPerSecond() const { return speed_; }
    void setDegreesPerSecond(float speed) { speed_ = speed; }
    const glm::vec3& axis() const { return axis_; }

    void Update() override;

private:
    float speed_;
    glm::vec3 axis_;
    bool worldSpace_;
};

}  // namespace pl
