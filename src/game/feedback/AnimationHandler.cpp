/*
 * Plays one tween at a time on a panel or icon and puts the start state back when the object is
 * hidden. Each starter passes its tween to run, which replaces the current one, and then attaches
 * the completion callback to the new handle. Arrow also records where its bob began, so that
 * _Reset can undo it.
 */
#include "game/feedback/AnimationHandler.h"

#include "platform/core/GameObject.h"
#include "platform/core/Guard.h"
#include "platform/ui/UiTween.h"

// Gives the first show the same start state that OnDisable prepares for later ones.
void AnimationHandler::Awake() { _Reset(); }

void AnimationHandler::OnEnable() {
    if (!PlayWhenShown) return;
    switch (type) {
        case AnimationType::Enter: EnterOnly(); break;
        case AnimationType::Fade: FadeOnly(); break;
        case AnimationType::UpgradingArrow: Arrow(); break;
        // Closing does not start by itself; CloseOnly has to be called.
        case AnimationType::Close: break;
    }
}

void AnimationHandler::OnDisable() { _Reset(); }

void AnimationHandler::_Reset() {
    // A run cut short by hiding must not go on on the hidden object and spoil the next show, nor leave
    // the arrow part-way up to bob higher each time.
    const bool bobCutShort = bobbing_ && tween_.isActive();
    if (type == AnimationType::Fade) PL_FAIL_NULL(canvasGroup);
    if (bobCutShort) PL_FAIL_NULL(rect);
    // bobCutShort is read before this, since a killed tween no longer counts as active.
    tween_.kill();
    if (type == AnimationType::Enter)
        transform().setLocalScale(glm::vec3(0));
    else if (type == AnimationType::Fade)
        canvasGroup->setAlpha(0);
    // Only Y goes back; X keeps whatever the layout gave it.
    if (bobCutShort) rect->setAnchoredPosition({rect->anchoredPosition().x, arrowFrom_});
}

void AnimationHandler::EnterOnly() {
    run(pl::Tween::scale(transform(), glm::vec3(1), time));
    if (!Loop) tween_.onComplete([this] { callBack.invoke(); });
}

void AnimationHandler::FadeOnly() {
    PL_FAIL_NULL(canvasGroup);
    run(pl::Tween::fade(*canvasGroup, 1, time));
    if (!Loop) tween_.onComplete([this] { callBack.invoke(); });
}

void AnimationHandler::CloseOnly() {
    run(pl::Tween::scale(transform(), glm::vec3(0), time));
    if (!Loop) tween_.onComplete([this] { hideParent(); });
}

void AnimationHandler::Arrow() {
    PL_FAIL_NULL(rect);
    // Bobs from where the arrow sits in its layout.
    arrowFrom_ = rect->anchoredPosition().y;
    // An arrow resting at Y -20 rises to -16.
    run(pl::Tween::anchorPosY(*rect, arrowFrom_ + kArrowRise, time));
    // Set after run, which clears the flag for every tween it starts.
    bobbing_ = true;
    if (!Loop) tween_.onComplete([this] { callBack.invoke(); });
}

void AnimationHandler::run(pl::TweenHandle tween) {
    // The old tween must stop first, or two of them could drive the same property at once.
    tween_.kill();
    tween_ = tween;
    bobbing_ = false;
    if (!curve.empty()) tween_.setEase(curve);
    if (Loop) tween_.setLoops(-1);
}

void AnimationHandler::hideParent() {
    // Listeners are called while the parent is still active; without a parent, this call is all
    // that happens.
    callBack.invoke();
    if (pl::GameObject* parent = gameObject().parent()) parent->setActive(false);
}
