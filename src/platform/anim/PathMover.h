#pragma once
// Drives its object through a list of points at a steady speed while enabled: cars, a train.
// Add it disabled and enable it when the ride should begin; it first heads for the first point.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Component.h"

namespace pl {

class TemplateFields;

struct PathSettings {
    std::vector<glm::vec3> points;  ///< in the parent's space (the world for a root object)
    float speed = 5;                ///< units per second
    bool loop = false;              ///< after the last point go on to the first, forever
    bool faceForward = true;        ///< turn the object's +Z along its travel

    /// From {"points": [[x,y,z], ...], "speed": u/s, "loop": bool, "faceForward": bool}.
    static PathSettings read(TemplateFields& fields);
};

class PathMover final : public Component {
public:
    explicit PathMover(PathSettings settings = {});

    /// The point it is heading for (an index into the points).
    size_t nextPoint() const { return next_; }
    /// Reached the last point of a path that does not loop.
    bool arrived() const { return arrived_; }

    void Update() override;

private:
    PathSettings settings_;
    size_t next_ = 0;
    bool arrived_ = false;
};

}  // namespace pl
