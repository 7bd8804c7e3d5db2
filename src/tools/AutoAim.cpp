/*
 * Picks one screen point to punch, in two passes. Intact barrels come first, and the first one in
 * view ends the search. Otherwise a ray goes from the camera to each undamaged character, and what
 * it hits first decides whether to aim at the body, at a prop in the way, or to skip that
 * character; the nearest aim point wins.
 */
#include "tools/AutoAim.h"

#include <limits>
#include <vector>

#include "game/characters/Barrel.h"
#include "game/characters/Bone.h"
#include "game/characters/RagdollHandler.h"
#include "game/flow/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace content {
namespace {

// Writes `screen` even when it returns false, so the point means something only on true. A
// positive z means the point is in front of the camera.
bool onScreen(const pl::Camera& camera, const glm::vec3& world, glm::vec2& screen) {
    const glm::vec3 p = camera.worldToScreenPoint(world);
    screen = {p.x, p.y};
    return p.z > 0 && p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(pl::Screen::width()) &&
           p.y < static_cast<float>(pl::Screen::height());
}

// The mean position of the body parts; the list must not be empty, as its size is the divisor.
glm::vec3 bodyCentre(const RagdollHandler& c) {
    glm::vec3 sum{0};
    for (const auto& part : c.allPartRb) sum += part->transform().position();
    return sum / static_cast<float>(c.allPartRb.size());
}

// The first broken piece stands for the whole barrel: while it is kinematic the barrel counts as
// intact.
bool intact(const Barrel& b) { return b.BrokenBarrelParts[0]->isKinematic(); }

/// A prop a punch clears out of the way.
bool reactive(const pl::GameObject& go) {
    for (const char* tag : {"Box", "Door", "Ball", "Olympic", "Bomb"})
        if (go.compareTag(tag)) return true;
    return false;
}

}  // namespace

bool chooseAutoAim(LevelData& level, const pl::Camera& camera, glm::vec2& screen) {
    std::vector<Barrel*> barrels;
    level.gameObject().getComponentsInChildren(barrels);
    for (Barrel* b : barrels)
        if (intact(*b) && onScreen(camera, b->transform().position() + glm::vec3(0, 0.4f, 0), screen)) return true;

    const glm::vec3 eye = camera.transform().position();
    float best = std::numeric_limits<float>::max();
    bool found = false;
    for (const auto& c : level.ragdollHandler) {
        if (!c || c->damaged) continue;
        const glm::vec3 body = bodyCentre(*c);
        glm::vec2 at;
        if (!onScreen(camera, body, at)) continue;
        pl::RaycastHit hit;
        if (!pl::Physics::raycast(eye, body - eye, hit) || !hit.transform) continue;
        const pl::GameObject& first = hit.transform->gameObject();
        glm::vec3 aim = body;
        // A hit on the bone layer keeps the body centre as the aim, even if the bone belongs to
        // another character.
        if (first.layer() != Bone::kLayer) {
            if (!reactive(first)) continue;  // a wall hides it from here
            aim = hit.point;
            if (!onScreen(camera, aim, at)) continue;
        }
        // Measured to the aim point, so a character behind a crate competes with the distance to
        // the crate's surface.
        if (const float d = glm::distance(eye, aim); d < best) {
            best = d;
            screen = at;
            found = true;
        }
    }
    return found;
}

}  // namespace content
