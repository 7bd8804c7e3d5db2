/*
 * Projects a level's colliders to screen rectangles and reports which ones cover a given area.
 * targetsOf gathers body parts and props as named targets, one for each enabled collider, with
 * outline turning each shape into bounds. The three public functions rebuild that list on every
 * call and then merge the character bounds, test against the bottom strip, or test against the
 * active buttons' rectangles. The results therefore describe the camera and poses at the moment of
 * the call.
 */
#include "tools/PartsUnderButtons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "tools/SceneButtons.h"
#include "game/characters/Barrel.h"
#include "game/characters/Bone.h"
#include "game/characters/RagdollHandler.h"
#include "game/characters/killPlayer.h"
#include "game/flow/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace content {
namespace {

/// A screen rectangle grown point by point; empty until the first point.
struct ScreenBounds {
    // Starting inverted lets the first point set both corners, and bounds without points overlap
    // nothing.
    glm::vec2 min{INFINITY};
    glm::vec2 max{-INFINITY};
    bool behind = false;  ///< a point lies behind the camera: the outline is not on the screen

    void add(const pl::Camera& camera, const glm::vec3& world) {
        const glm::vec3 p = camera.worldToScreenPoint(world);
        // Stays set once one point is behind the camera, because such a point has no usable screen
        // position.
        behind = behind || p.z <= 0;
        min = glm::min(min, glm::vec2(p));
        max = glm::max(max, glm::vec2(p));
    }
    bool overlaps(const pl::Rect& r) const {
        // Strict comparisons: rectangles that only share an edge do not overlap.
        return !behind && min.x < r.max().x && max.x > r.min.x && min.y < r.max().y && max.y > r.min.y;
    }
};

// Takes absolute values so a mirrored object still gives a positive scale. With uneven scales the
// largest one makes a round shape's outline too big rather than too small.
float largestScale(const pl::Transform& t) {
    const glm::vec3 s = glm::abs(t.lossyScale());
    return std::max({s.x, s.y, s.z});
}

/// A sphere's outline lies inside the square of its radius at the depth of its nearest point.
void addSphere(ScreenBounds& b, const pl::Camera& camera, const glm::vec3& centre, float radius) {
    const pl::Transform& eye = camera.transform();
    // Using the nearest depth makes the square err on the large side. For a radius of 1 at
    // distance 10 the square sits at depth 9 and spans 1/9 of its depth, while the true outline
    // spans about 1/9.95. The centre must not coincide with the camera's position, as the
    // direction is normalized.
    const glm::vec3 nearest = centre - radius * glm::normalize(centre - eye.position());
    for (float x : {-1.f, 1.f})
        for (float y : {-1.f, 1.f}) b.add(camera, nearest + radius * (x * eye.right() + y * eye.up()));
}

ScreenBounds outline(const pl::Collider& c, const pl::Camera& camera) {
    ScreenBounds b;
    const pl::Transform& t = c.transform();
    // A collider of another kind adds no points, so its bounds stay empty and match no area.
    switch (c.kind()) {
        case pl::Collider::Kind::Box: {
            // The eight corners are transformed one by one, so rotation and uneven scale are
            // followed exactly.
            const glm::vec3 half = static_cast<const pl::BoxCollider&>(c).size() * 0.5f;
            for (float x : {-1.f, 1.f})
                for (float y : {-1.f, 1.f})
                    for (float z : {-1.f, 1.f}) b.add(camera, t.transformPoint(c.center() + half * glm::vec3(x, y, z)));
            break;
        }
        case pl::Collider::Kind::Sphere:
            addSphere(b, camera, t.transformPoint(c.center()),
                      static_cast<const pl::SphereCollider&>(c).radius() * largestScale(t));
            break;
        case pl::Collider::Kind::Capsule: {
            const auto& capsule = static_cast<const pl::CapsuleCollider&>(c);
            glm::vec3 axis{0};
            // Distance from the middle to each cap's centre: height 2 and radius 0.5 give 0.5. A
            // capsule shorter than its two caps gives 0 and becomes a single sphere.
            axis[capsule.direction()] = std::max(0.f, capsule.height() / 2 - capsule.radius());
            // The two end spheres are enough, since the body between them lies within the
            // rectangle around both.
            for (float end : {-1.f, 1.f})
                addSphere(b, camera, t.transformPoint(c.center() + end * axis), capsule.radius() * largestScale(t));
            break;
        }
    }
    return b;
}

// One collider's outline; an object with several colliders yields several targets of the same
// name.
struct Target {
    std::string name;
    ScreenBounds bounds;
    bool character = false;  ///< a body part, not a prop
};

void addColliders(const pl::GameObject& go, const pl::Camera& camera, const std::string& name,
                  std::vector<Target>& out) {
    std::vector<pl::Collider*> colliders;
    go.getComponents(colliders);
    for (const pl::Collider* c : colliders)
        if (c->enabled()) out.push_back({name, outline(*c, camera)});
}

std::vector<Target> targetsOf(const LevelData& level, const pl::Camera& camera) {
    std::vector<Target> out;
    // Names count from 1, so index 2 becomes "character 3". Only colliders on the bone layer are
    // taken, which leaves out others attached to the character.
    for (size_t i = 0; i < level.ragdollHandler.size(); ++i) {
        std::vector<pl::Collider*> colliders;
        level.ragdollHandler[i]->gameObject().getComponentsInChildren(colliders);
        for (const pl::Collider* c : colliders)
            if (c->enabled() && c->gameObject().layer() == Bone::kLayer)
                out.push_back(
                    {"character " + std::to_string(i + 1) + " " + c->gameObject().name(), outline(*c, camera), true});
    }
    std::vector<Barrel*> barrels;
    level.gameObject().getComponentsInChildren(barrels);
    for (const Barrel* b : barrels) addColliders(b->gameObject(), camera, "prop " + b->gameObject().name(), out);
    std::vector<killPlayer*> hazards;
    level.gameObject().getComponentsInChildren(hazards);
    for (const killPlayer* k : hazards) addColliders(k->gameObject(), camera, "prop " + k->gameObject().name(), out);
    // Looks at direct children only. One that carries killPlayer was already gathered as a hazard
    // above and would otherwise be listed twice.
    for (const auto& child : level.gameObject().children())
        if (child->activeInHierarchy() && child->compareTag("Olympic") && !child->getComponent<killPlayer>())
            addColliders(*child, camera, "prop " + child->name(), out);
    return out;
}

}  // namespace

CharacterBounds charactersOnScreen(const LevelData& level, const pl::Camera& camera) {
    // Without characters this stays inverted, which callers can recognise by min being greater
    // than max.
    ScreenBounds all;
    for (const Target& t : targetsOf(level, camera))
        if (t.character) {
            all.min = glm::min(all.min, t.bounds.min);
            all.max = glm::max(all.max, t.bounds.max);
        }
    return {all.min, all.max};
}

std::vector<std::string> findPartsUnderBottomStrip(const LevelData& level, const pl::Camera& camera, float heightPx) {
    std::vector<std::string> found;
    // The strip spans the full width, so the lowest row alone decides.
    for (const Target& t : targetsOf(level, camera))
        if (!t.bounds.behind && t.bounds.min.y < heightPx) found.push_back(t.name);
    return found;
}

std::vector<PartUnderButton> findPartsUnderButtons(const LevelData& level, const pl::Camera& camera) {
    const std::vector<pl::Button*> buttons = activeButtons();
    // Gathered once before the loop, as the targets do not depend on the button. A part under two
    // buttons is reported once for each.
    const std::vector<Target> targets = targetsOf(level, camera);
    std::vector<PartUnderButton> found;
    for (const pl::Button* button : buttons) {
        const pl::Rect rect = button->getComponent<pl::RectTransform>()->screenRect();
        for (const Target& t : targets)
            if (t.bounds.overlaps(rect)) found.push_back({t.name, buttonLabel(*button)});
    }
    return found;
}

}  // namespace content
