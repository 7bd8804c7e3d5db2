/*
 * Registers a factory under each motion component's type name; a factory reads the template's
 * fields and adds the component to the given object.
 */
#include "platform/anim/AnimationTemplates.h"

#include "platform/anim/AutoRotate.h"
#include "platform/anim/PathMover.h"
#include "platform/anim/SceneTweenAnimation.h"
#include "platform/core/Template.h"

namespace pl {

void registerAnimationComponents() {
    Templates::registerComponent("SceneTweenAnimation", [](GameObject& go, TemplateFields& f) {
        go.addComponent<SceneTweenAnimation>(SceneTweenSettings::read(f));
    });
    Templates::registerComponent("AutoRotate", [](GameObject& go, TemplateFields& f) {
        const glm::vec3 axis = f.vec3("axis", {0, 1, 0});
        // The squared length is tested, so an axis shorter than 1e-6 counts as zero: it gives no
        // usable direction to turn about.
        if (glm::dot(axis, axis) < 1e-12f) f.fail(f.path() + ".axis: expected a non-zero axis");
        go.addComponent<AutoRotate>(f.number("speed", 90), axis, f.boolean("worldSpace", false));
    });
    Templates::registerComponent("PathMover", [](GameObject& go, TemplateFields& f) {
        auto& mover = go.addComponent<PathMover>(PathSettings::read(f));
        // With "enabled": false the mover is still added, but switched off.
        mover.setEnabled(f.boolean("enabled", true));
    });
}

}  // namespace pl
