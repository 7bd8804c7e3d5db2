/*
 * Runs a countdown to the next blink, plays it by scaling the height of both eyes, then draws a
 * new wait. Update drives this and writes to the eyes only when openness() differs from the height
 * last shown. A knockout stops it for good, with the eyes shut under the crosses.
 */
#include "content/figures/FigureFace.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace content {
namespace {

constexpr float kBlinkTime = 0.14f;  // seconds shut and open again
constexpr float kShut = 0.12f;       // the eye's height when shut

}  // namespace

// The low bit is forced on because the xorshift in nextBlink() could not leave a state of zero;
// seeds 6 and 7 thus blink alike.
FigureFace::FigureFace(pl::Transform& leftEye, pl::Transform& rightEye, pl::GameObject& leftCross,
                       pl::GameObject& rightCross, uint32_t seed)
    : eyes_{&leftEye, &rightEye}, crosses_{&leftCross, &rightCross}, state_(seed | 1u) {
    for (auto& cross : crosses_) cross->setActive(false);
    nextBlink();
}

void FigureFace::nextBlink() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // A remainder of 500 waits 3.25 s; the range is 1.5 s to just under 5 s.
    untilBlink_ = 1.5f + static_cast<float>(state_ % 1000) / 1000.f * 3.5f;
}

float FigureFace::openness() const {
    if (knockedOut_) return kShut;
    if (blinking_ < 0) return 1;
    const float t = blinking_ / kBlinkTime;  // down and up again
    // At 0.035 s t is 0.25 and the eye is half open; at 0.07 s the 0 is raised to kShut.
    return std::max(kShut, std::abs(1 - 2 * t));
}

void FigureFace::knockOut() {
    knockedOut_ = true;
    for (auto& cross : crosses_)
        if (cross) cross->setActive(true);
    for (auto& eye : eyes_)
        if (eye) eye->setLocalScale({1, kShut, 1});
}

void FigureFace::Update() {
    if (knockedOut_) return;
    const float dt = pl::Time::deltaTime();
    if (blinking_ >= 0) {
        blinking_ += dt;
        if (blinking_ >= kBlinkTime) {
            blinking_ = -1;
            nextBlink();
        }
    } else if ((untilBlink_ -= dt) <= 0) {
        blinking_ = 0;
    }
    const float open = openness();
    if (open == shown_) return;
    shown_ = open;
    for (auto& eye : eyes_)
        if (eye) eye->setLocalScale({1, open, 1});
}

}  // namespace content
