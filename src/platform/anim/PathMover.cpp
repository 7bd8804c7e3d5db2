/*
 * Moves the object through its points in local space, spending speed times delta time each frame.
 * Update works on a local copy of the position, carrying distance left over at one point into the
 * next leg, until the distance runs out, an open path ends or the pass limit is reached. It then
 * writes the position once and turns the object along the last usable heading.
 */
#include "platform/anim/PathMover.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace pl {

PathSettings PathSettings::read(TemplateFields& f) {
    PathSettings s;
    s.points = f.get("points", s.points);
    s.speed = f.number("speed", s.speed);
    s.loop = f.boolean("loop", s.loop);
    s.faceForward = f.boolean("faceForward", s.faceForward);
    return s;
}

PathMover::PathMover(PathSettings settings) : settings_(std::move(settings)) {
    if (settings_.points.empty()) Log::line("PathMover: no points; it stays where it is");
}

void PathMover::Update() {
    if (arrived_ || settings_.points.empty() || settings_.speed <= 0) return;
    Transform& t = transform();
    glm::vec3 at = t.localPosition();
    float left = settings_.speed * Time::deltaTime();
    glm::vec3 heading{0};
    // A step may pass several points; a loop of coincident points must not spin forever.
    for (size_t visited = 0; left > 0 && visited <= settings_.points.size(); ++visited) {
        const glm::vec3 to = settings_.points[next_] - at;
        const float dist = glm::length(to);
        // A point already underfoot gives no direction, so the previous heading stands and nothing
        // divides by zero.
        if (dist > 1e-6f) heading = to / dist;
        if (dist > left) {
            at += heading * left;
            break;
        }
        at = settings_.points[next_];
        // With 3 units left and the point 1 away, 2 units go into the next leg, so passing a point
        // costs no speed.
        left -= dist;
        if (next_ + 1 < settings_.points.size()) {
            ++next_;
        } else if (settings_.loop) {
            next_ = 0;
        } else {
            arrived_ = true;
            break;
        }
    }
    t.setLocalPosition(at);
    if (settings_.faceForward && glm::dot(heading, heading) > 0) {
        const Transform* parent = t.parent();
        // The heading is in the parent's space, but lookAt is given a point built from the world
        // position.
        const glm::vec3 worldHeading = parent ? parent->transformDirection(heading) : heading;
        t.lookAt(t.position() + worldHeading);
    }
}

}  // namespace pl
