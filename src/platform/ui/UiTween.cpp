#include "platform/ui/UiTween.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace pl::Tween {

// The callbacks hold a Ref: the tween dies with its target, but a Ref costs nothing to be sure.
TweenHandle fade(CanvasGroup& group, float to, float duration) {
    Ref<CanvasGroup> g(group);
    return value(
        group, [g] { return g ? g->alpha() : 0.f; },
        [g](float a) {
            if (g) g->setAlpha(a);
        },
        to, duration);
}

TweenHandle anchorPosY(RectTransform& rect, float to, float duration) {
    Ref<RectTransform> r(rect);
    return value(
        rect, [r] { return r ? r->anchoredPosition().y : 0.f; },
        [r](float y) {
            if (r) r->setAnchoredPosition({r->anchoredPosition().x, y});
        },
        to, duration);
}

}  // namespace pl::Tween
