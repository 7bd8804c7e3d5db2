/*
 * Turns a blow into a hold of game time and, for a last blow, slow motion after it. HitStop and
 * FinalBlow set the state up; Update counts it down in unscaled time, moves the camera and
 * rewrites the feel scale each frame. settle ends the slow motion and gives the camera its field
 * of view back.
 */
#include "game/feedback/HitFeel.h"

#include <algorithm>

#include "platform/core/Ease.h"
#include "platform/core/Reset.h"
#include "platform/core/Time.h"

namespace {
const bool kHitFeelReset = pl::Reset::add([] { HitFeel::Instance.reset(); });

float smooth(float t) { return pl::evaluate(pl::Ease::InOutSine, std::clamp(t, 0.f, 1.f)); }
}  // namespace

void HitFeel::Awake() { Instance = this; }

void HitFeel::HitStop(float impulse) {
    const float strength = std::clamp(impulse / kFullBlowImpulse, 0.f, 1.f);
    // The longer hold wins; holds do not add up. Impulse 30 gives strength 0.5 and so 0.07 s.
    holdLeft_ = std::max(holdLeft_, kHoldLightest + (kHoldFull - kHoldLightest) * strength);
    // From the next frame on: the frame of the hit has already run.
    pl::Time::setFeelScale(0);
}

void HitFeel::FinalBlow(pl::VirtualCamera* camera) {
    if (slowing() && camera_.get() == camera) return;
    // Restores a camera still leaning in before its field of view is read below; otherwise the
    // narrowed value would be kept as its own.
    settle();
    slowElapsed_ = 0;
    sinceFinal_ = 0;
    camera_ = camera;
    if (camera) cameraFov_ = camera->fieldOfView;
    pl::Time::setFeelScale(holdLeft_ > 0 ? 0 : kSlowScale);
}

float HitFeel::slowScale() const {
    if (!slowing()) return 1;
    if (slowElapsed_ < kSlowSeconds) return kSlowScale;
    return kSlowScale + (1 - kSlowScale) * smooth((slowElapsed_ - kSlowSeconds) / kEaseBackSeconds);
}

void HitFeel::Update() {
    const float dt = pl::Time::unscaledDeltaTime();
    if (slowing()) sinceFinal_ += dt;
    if (holdLeft_ > 0)
        holdLeft_ -= dt;
    else if (slowing())
        slowElapsed_ += dt;
    punchIn();
    if (slowing() && slowElapsed_ >= kSlowSeconds + kEaseBackSeconds) settle();
    pl::Time::setFeelScale(holdLeft_ > 0 ? 0 : slowScale());
}

// Leans in at the blow, stays through the slow motion and goes back as it eases out.
void HitFeel::punchIn() {
    if (!camera_ || !slowing()) return;
    const float in = smooth(sinceFinal_ / kPunchInSeconds);
    const float out = smooth((slowElapsed_ - kSlowSeconds) / kEaseBackSeconds);
    // Fully leaned in, a field of view of 60 becomes 55.2.
    camera_->fieldOfView = cameraFov_ * (1 - kPunchIn * in * (1 - out));
}

void HitFeel::settle() {
    // Must come before slowElapsed_ is cleared, since slowing() reads it.
    if (camera_ && slowing()) camera_->fieldOfView = cameraFov_;
    camera_.reset();
    slowElapsed_ = -1;
}

void HitFeel::OnDisable() {
    holdLeft_ = 0;
    settle();
    pl::Time::setFeelScale(1);
}
