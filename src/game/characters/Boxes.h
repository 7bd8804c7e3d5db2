#pragma once
// A stack of crates that bursts when one of them is punched.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"
#include "platform/physics/Rigidbody.h"

class Boxes final : public pl::Component {
public:
    /// Every crate of the stack; kinematic until the burst.
    std::vector<pl::Ref<pl::Rigidbody>> boxParts;
    float BreakForce = 400;  ///< m/s² over one physics step, along each crate's own up

    /// One crate-break sound; every crate released and thrown along its own up.
    void AllBoxesBreak();
    /// The same burst; the direction is not used.
    void BreakBox(const glm::vec3& direction);
};
