#pragma once
// A small tween animation for panels and icons: pop in by scale, fade in, pop out and then hide the
// parent, or a bobbing arrow. With PlayWhenShown it replays each time its object is enabled, from the
// state restored when the object was disabled.
#include "game/feedback/AnimationType.h"
#include "platform/core/Component.h"
#include "platform/core/Ease.h"
#include "platform/core/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEvent.h"

class AnimationHandler final : public pl::Component {
public:
    AnimationType type = AnimationType::Enter;
    /// Seconds of one run.
    float time = 0.3f;
    /// Restart endlessly from the start value; a looping tween never completes.
    bool Loop = false;
    bool PlayWhenShown = false;
    /// Easing of the tween; empty means the default ease.
    pl::Curve curve;
    pl::Ref<pl::CanvasGroup> canvasGroup;
    pl::Ref<pl::RectTransform> rect;
    /// Invoked when a non-looping tween completes.
    pl::UiEvent callBack;

    /// Canvas units the arrow bobs up.
    static constexpr float kArrowRise = 4.f;

    void EnterOnly();
    void FadeOnly();
    /// Scales to zero, then hides the parent object.
    void CloseOnly();
    void Arrow();
    /// Back to the start state: scale zero for Enter, transparent for Fade, an arrow cut short where it began.
    void _Reset();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void run(pl::TweenHandle tween);
    void hideParent();

    pl::TweenHandle tween_;
    bool bobbing_ = false;  // tween_ is the arrow's bob
    float arrowFrom_ = 0;   // anchored Y the bob starts from
};
