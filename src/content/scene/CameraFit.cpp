#include "content/scene/CameraFit.h"

#include <algorithm>
#include <cmath>

#include "content/scene/PlayArea.h"
#include "platform/core/Screen.h"

namespace content {
namespace {

constexpr float kWidthGoal = 0.7f;    ///< of the screen's width
constexpr float kHeightGoal = 0.45f;  ///< of the screen's height
constexpr float kNearest = 1.0f;      ///< world units: no point comes closer to the camera than this
constexpr int kSteps = 40;

struct Bounds {
    glm::vec2 min{INFINITY};
    glm::vec2 max{-INFINITY};
    float depth = 0;  ///< mean distance along the view, world units
    float nearest = INFINITY;
};

/// The points' bounds in normalised device coordinates (-1..1) of the camera at `position`.
Bounds project(std::span<const glm::vec3> points, const glm::vec3& position, const glm::quat& toCamera, float tanHalf,
               float aspect) {
    Bounds b;
    for (const glm::vec3& p : points) {
        const glm::vec3 q = toCamera * (p - position);
        const float z = std::max(q.z, 1e-3f);
        const glm::vec2 ndc(q.x / (z * tanHalf * aspect), q.y / (z * tanHalf));
        b.min = glm::min(b.min, ndc);
        b.max = glm::max(b.max, ndc);
        b.depth += q.z;
        b.nearest = std::min(b.nearest, q.z);
    }
    b.depth /= static_cast<float>(points.size());
    return b;
}

glm::vec2 toNdc(glm::vec2 pixel, glm::vec2 screen) { return pixel / screen * 2.f - 1.f; }

}  // namespace

glm::vec3 fitCamera(std::span<const glm::vec3> points, const glm::vec3& position, const glm::quat& rotation,
                    float fieldOfView) {
    if (points.empty()) return position;
    const glm::vec2 screen(static_cast<float>(pl::Screen::width()), static_cast<float>(pl::Screen::height()));
    const float aspect = screen.x / screen.y;
    const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
    const ScreenBox area = playArea(fieldOfView);
    const glm::vec2 roomMin = toNdc(area.min, screen), roomMax = toNdc(area.max, screen);
    const glm::vec2 room = roomMax - roomMin, goalCentre = (roomMin + roomMax) * 0.5f;
    const glm::vec2 goal(2 * kWidthGoal, 2 * kHeightGoal);
    const glm::quat toCamera = glm::inverse(rotation);

    glm::vec3 at = position;
    for (int step = 0; step < kSteps; ++step) {
        Bounds b = project(points, at, toCamera, tanHalf, aspect);
        const glm::vec2 size = glm::max(b.max - b.min, glm::vec2(1e-4f));
        // Zoom until one goal is met, but never past the room; the depth scales the picture inversely.
        const glm::vec2 reach = goal / size, fits = room / size;
        const float zoom = std::min(std::min(reach.x, reach.y), std::min(fits.x, fits.y));
        float forward = b.depth * (1 - 1 / zoom);
        forward = std::min(forward, b.nearest - kNearest);
        at += rotation * glm::vec3(0, 0, forward);
        b = project(points, at, toCamera, tanHalf, aspect);
        const glm::vec2 off = (b.min + b.max) * 0.5f - goalCentre;
        at += rotation * glm::vec3(off.x * b.depth * tanHalf * aspect, off.y * b.depth * tanHalf, 0);
    }
    return at;
}

}  // namespace content
