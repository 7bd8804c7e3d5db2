/*
 * Assembles a figure in two steps: the body rig from the style, then the head look on its head
 * bone.
 */
#include "content/figures/Figure.h"

#include "content/figures/FigureBody.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/physics/Rigidbody.h"

namespace content {

Figure buildFigure(pl::Transform* parent, const FigureStyle& style, uint32_t seed) {
    Figure f;
    f.rig = pl::buildHumanoid(parent, figureDef(style));
    // figureDef marks the head bone as not drawn, so buildFigureHead supplies the visible head. It
    // also takes the head body's mass, so that bone must have a body.
    pl::GameObject& headBone = f.rig.bone(pl::HumanBone::Head);
    f.head = buildFigureHead(headBone.transform(), style, f.rig.bodies[pl::index(pl::HumanBone::Head)]->mass(),
                             "HeadLook", seed);
    return f;
}

}  // namespace content
