#pragma once
// The feel of a blow: a hit holds game time for a few frames (longer for a harder blow), and the blow
// that ends a level plays in slow motion with the camera leaning in, then eases back. It runs on real
// time and writes only the engine's feel multiplier, never the time scale (the no-internet popup's),
// so easing back cannot restart a game that something else holds.
#include "platform/core/Component.h"
#include "platform/render/VirtualCamera.h"

class HitFeel final : public pl::Component {
public:
    /// The single instance of the game scene.
    static inline pl::Ref<HitFeel> Instance;

    /// Real seconds a hit holds: from the lightest blow to a full one.
    static constexpr float kHoldLightest = 0.04f;
    static constexpr float kHoldFull = 0.1f;
    /// Impulse (N·s) of a full blow.
    static constexpr float kFullBlowImpulse = 60;
    /// Share of normal speed in slow motion, real seconds it lasts, then real seconds of easing back.
    static constexpr float kSlowScale = 1.f / 3.f;
    static constexpr float kSlowSeconds = 0.3f;
    static constexpr float kEaseBackSeconds = 0.25f;
    /// Share by which the camera's field of view narrows at the punch-in, and real seconds to get there.
    static constexpr float kPunchIn = 0.08f;
    static constexpr float kPunchInSeconds = 0.12f;

    /// A hit of this impulse: game time holds for a few frames.
    void HitStop(float impulse);
    /// The last blow of a level (a punch, a blast, a vehicle): slow motion and a punch-in on `camera`.
    void FinalBlow(pl::VirtualCamera* camera);
    /// Slow motion or easing back is under way.
    bool slowing() const { return slowElapsed_ >= 0; }

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    float slowScale() const;
    void punchIn();
    void settle();

    float holdLeft_ = 0;       ///< real seconds
    float slowElapsed_ = -1;   ///< real seconds since slow motion began, after the hold; < 0: none
    float sinceFinal_ = 0;     ///< real seconds since the last blow, hold included
    pl::Ref<pl::VirtualCamera> camera_;
    float cameraFov_ = 0;      ///< the camera's own field of view, restored at the end
};
