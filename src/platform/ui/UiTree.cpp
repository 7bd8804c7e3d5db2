/*
 * Flattens a canvas depth first into a list, then answers pointer queries from that list. Matrix,
 * alpha, mask depth and clip travel down in a Context passed by value, so siblings do not affect
 * each other. A mask brackets its children between a begin and an end item. raycast relies on the
 * matrices and graphic pointers of the last build, so rebuild after the hierarchy changes.
 */
#include "platform/ui/UiTree.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace pl {

void UiTree::build(Canvas& canvas) {
    items_.clear();
    GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy()) return;
    visit(root, Context{glm::mat4(1), 1.f, 0, -1, true});
}

void UiTree::visit(GameObject& object, Context context) {
    if (!object.activeInHierarchy()) return;
    if (RectTransform* rt = object.getComponent<RectTransform>()) {
        rt->refresh();
        // Without a parent rectangle the local matrix replaces the inherited one and starts a new
        // chain.
        context.matrix = rt->parentRect() ? context.matrix * rt->localMatrix() : rt->localMatrix();
    }
    if (const CanvasGroup* group = object.getComponent<CanvasGroup>(); group && group->enabled()) {
        // With 0.5 inherited and 0.8 here, alpha becomes 0.4, or 0.8 when parent groups are
        // ignored; ignoring them can also make a blocked branch raycastable again.
        if (group->ignoreParentGroups()) {
            context.alpha = group->alpha();
            context.raycastable = group->blocksRaycasts();
        } else {
            context.alpha *= group->alpha();
            context.raycastable = context.raycastable && group->blocksRaycasts();
        }
    }
    Graphic* graphic = object.getComponent<Graphic>();
    // A disabled graphic gets no item and its mask stops clipping, but the children are still
    // visited.
    if (graphic && !graphic->isActiveAndEnabled()) graphic = nullptr;
    const Mask* mask = object.getComponent<Mask>();
    const bool masking = graphic && mask && mask->isActiveAndEnabled();

    if (graphic) {
        UiItem item;
        item.kind = masking ? UiItem::Kind::MaskBegin : UiItem::Kind::Graphic;
        item.graphic = graphic;
        item.matrix = context.matrix;
        item.alpha = context.alpha;
        item.stencil = masking ? context.depth + 1 : context.depth;
        item.clip = context.clip;
        item.raycastable = context.raycastable;
        graphic->maskDepth_ = context.depth;
        items_.push_back(item);
    }
    // Only the children get the mask's index as clip. Its own item keeps the outer one, so the
    // walk in insideClip moves outward and ends at -1.
    Context inner = context;
    if (masking) {
        inner.depth = context.depth + 1;
        inner.clip = static_cast<int>(items_.size()) - 1;
    }
    const auto& children = object.children();
    for (size_t i = 0; i < children.size(); ++i) visit(*children[i], inner);
    if (masking) {
        // A copy, because push_back may reallocate the list.
        UiItem end = items_[static_cast<size_t>(inner.clip)];
        end.kind = UiItem::Kind::MaskEnd;
        items_.push_back(end);
    }
}

// Every enclosing mask has to contain the point. The rectangle counts, not the drawn shape, so a
// rounded mask's cut corner is still inside.
bool UiTree::insideClip(int clip, glm::vec2 screen) const {
    for (int i = clip; i >= 0; i = items_[static_cast<size_t>(i)].clip) {
        const UiItem& mask = items_[static_cast<size_t>(i)];
        glm::vec2 local;
        if (!screenToLocal(mask.matrix, screen, local) || !mask.graphic->rectTransform() ||
            !mask.graphic->rectTransform()->rect().contains(local))
            return false;
    }
    return true;
}

Graphic* UiTree::raycast(glm::vec2 screen) const {
    for (size_t i = items_.size(); i-- > 0;) {
        const UiItem& item = items_[i];
        // A mask's end item is skipped because, walking backwards, it would be hit before the
        // children; its begin item is tested after them.
        if (item.kind == UiItem::Kind::MaskEnd || !item.raycastable || !item.graphic->raycastTarget()) continue;
        const RectTransform* rt = item.graphic->rectTransform();
        glm::vec2 local;
        if (!rt || !screenToLocal(item.matrix, screen, local) || !rt->rect().contains(local)) continue;
        if (insideClip(item.clip, screen)) return item.graphic;
    }
    return nullptr;
}

}  // namespace pl
