#pragma once
// Tweens of UI values, alongside the core tweens: they die with their target like the others.
#include "platform/core/Tween.h"

namespace pl {

class CanvasGroup;
class RectTransform;

namespace Tween {
/// The group's alpha from its value at the start to `to` (0..1).
TweenHandle fade(CanvasGroup& group, float to, float duration);
/// The anchored position's Y from its value at the start to `to` (canvas units); X is left alone.
TweenHandle anchorPosY(RectTransform& rect, float to, float duration);
}  // namespace Tween

}  // namespace pl
