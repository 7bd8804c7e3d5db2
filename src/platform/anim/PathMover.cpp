#include "platform/anim/PathMover.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace pl {

PathSettings PathSettings::read(TemplateFields& f) {
    PathSettings s;
    const auto& json = f.json();
    if (json.contains("points")) {
        const auto& list = json["points"];
        bool ok = list.is_array();
        for (size_t i = 0; ok && i < list.size(); ++i) {
            const auto& p = list[i];
            ok = p.is_array() && p.size() == 3 && p[0].is_number() && p[1].is_number() && p[2].is_number();
            if (ok) s.points.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
        }
        if (!ok) f.fail(f.path() + ".points: expected a list of [x, y, z] numbers");
    }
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
        if (dist > 1e-6f) heading = to / dist;
        if (dist > left) {
            at += heading * left;
            break;
        }
        at = settings_.points[next_];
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
        const glm::vec3 worldHeading = parent ? parent->transformDirection(heading) : heading;
        t.lookAt(t.position() + worldHeading);
    }
}

}  // namespace pl
