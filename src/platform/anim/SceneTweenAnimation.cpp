/*
 * Computes the tweened pose from elapsed time alone. play captures the start pose and rewinds the
 * clock, Update turns the clock into a run number and a progress from 0 to 1, and applyAt eases
 * that progress and writes the transform. Each pose is built from the captured start rather than
 * added to the last one, so loops and replays gather no drift.
 */
#include "platform/anim/SceneTweenAnimation.h"

#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace pl {

SceneTweenSettings SceneTweenSettings::read(TemplateFields& f) {
    SceneTweenSettings s;
    s.moveBy = f.vec3("moveBy", s.moveBy);
    s.rotateBy = f.vec3("rotateBy", s.rotateBy);
    if (f.has("scaleTo")) s.scaleTo = f.vec3("scaleTo", glm::vec3(1));
    s.duration = f.number("duration", s.duration);
    // Written as a negation so that NaN fails too; Update divides by this value.
    if (!(s.duration > 0)) {
        f.fail(f.path() + ".duration: expected seconds above 0");
        s.duration = 1;
    }
    s.delay = std::max(0.f, f.number("delay", s.delay));
    if (f.has("ease")) {
        const std::string name = f.string("ease", "InOutSine");
        if (!easeFromName(name, s.ease)) f.fail(f.path() + ".ease: unknown ease \"" + name + "\"");
    }
    s.loops = f.integer("loops", s.loops);
    if (s.loops == 0 || s.loops < -1) {
        f.fail(f.path() + ".loops: expected -1 (forever) or a count from 1");
        s.loops = 1;
    }
    const std::string loopType = f.string("loopType", "yoyo");
    if (loopType == "restart")
        s.loopType = LoopType::Restart;
    else if (loopType != "yoyo")
        f.fail(f.path() + ".loopType: expected \"yoyo\" or \"restart\"");
    s.autoplay = f.boolean("autoplay", s.autoplay);
    return s;
}

SceneTweenAnimation::SceneTweenAnimation(const SceneTweenSettings& settings) : settings_(settings) {
    if (!(settings_.duration > 0)) {
        Log::line("SceneTweenAnimation: duration must be above 0; using 1 s");
        settings_.duration = 1;
    }
}

void SceneTweenAnimation::Start() {
    // A tween already started by a call to play() keeps its progress instead of being rewound
    // here.
    if (settings_.autoplay && !playing_) play();
}

void SceneTweenAnimation::play() {
    // Captured once only, so a replay returns to the original pose even if the object now stands
    // at the far end.
    if (!captured_) {
        const Transform& t = transform();
        startPosition_ = t.localPosition();
        startRotation_ = t.localRotation();
        startScale_ = t.localScale();
        captured_ = true;
    }
    elapsed_ = 0;
    playing_ = true;
    applyAt(0);
}

void SceneTweenAnimation::Update() {
    if (!playing_) return;
    elapsed_ += Time::deltaTime();
    // With delay 1, duration 2 and 6 s elapsed, runs is 2.5: run 2 at progress 0.5. During the
    // delay it is clamped to 0, which holds the start pose.
    const float runs = std::max(0.f, elapsed_ - settings_.delay) / settings_.duration;
    const int run = static_cast<int>(std::floor(runs));
    if (settings_.loops != -1 && run >= settings_.loops) {
        playing_ = false;
        // The last run ends at the far end, or back at the start for an even number of yoyo runs.
        const bool backHome = settings_.loopType == LoopType::Yoyo && settings_.loops % 2 == 0;
        applyAt(backHome ? 0 : 1);
        return;
    }
    float p = runs - static_cast<float>(run);
    // Odd yoyo runs go backward: 1.25 runs is run 1 at 0.25, flipped to 0.75.
    if (settings_.loopType == LoopType::Yoyo && run % 2 == 1) p = 1 - p;
    applyAt(p);
}

void SceneTweenAnimation::applyAt(float progress) {
    const float e = evaluate(settings_.ease, progress);
    Transform& t = transform();
    t.setLocalPosition(startPosition_ + settings_.moveBy * e);
    // The angles are scaled before they become a quaternion, so a turn of 720 degrees plays in
    // full, where a slerp between end poses would lose the whole turns.
    t.setLocalRotation(startRotation_ * eulerDegrees(settings_.rotateBy * e));
    if (settings_.scaleTo) t.setLocalScale(glm::mix(startScale_, *settings_.scaleTo, e));
}

}  // namespace pl
