#pragma once
// Helpers for writing procedural clips: periodic waves of the phase and per-bone Euler offsets.
#include <cmath>
#include <numbers>

#include "platform/anim/Pose.h"
#include "platform/core/Transform.h"

namespace content::clipmath {

/// sin of `cycles` whole turns per loop, shifted by `shift` (fraction of a turn); loops exactly.
inline float wave(float phase, int cycles = 1, float shift = 0) {
    return std::sin(2 * std::numbers::pi_v<float> * (static_cast<float>(cycles) * phase + shift));
}
/// 0..1 version of wave.
inline float wave01(float phase, int cycles = 1, float shift = 0) { return 0.5f + 0.5f * wave(phase, cycles, shift); }

/// Euler offsets in degrees (pitch X, yaw Y, roll Z) for one bone.
inline void set(pl::Pose& p, pl::HumanBone b, const glm::vec3& degrees) {
    p.rotation[index(b)] = pl::eulerDegrees(degrees);
}
inline void set(pl::Pose& p, pl::ArmBone b, const glm::vec3& degrees) {
    p.rotation[index(b)] = pl::eulerDegrees(degrees);
}

// Arm angles in degrees: `out` first raises the hanging arm to the side (90 = horizontal), `forward`
// then raises what hangs ahead (90 = horizontal forward, 180 = overhead), `swing` last turns the arm
// about the body's vertical (positive outward); `elbow` bends the forearm toward the front.
// Mirrored for the left arm, so the same numbers give a symmetric pose.
inline void rightArm(pl::Pose& p, float forward, float out, float elbow, float swing = 0) {
    set(p, pl::HumanBone::UpperArmR, {-forward, swing, out});
    set(p, pl::HumanBone::LowerArmR, {-elbow, 0, 0});
}
inline void leftArm(pl::Pose& p, float forward, float out, float elbow, float swing = 0) {
    set(p, pl::HumanBone::UpperArmL, {-forward, -swing, -out});
    set(p, pl::HumanBone::LowerArmL, {-elbow, 0, 0});
}
/// Leg angles in degrees: `lift` swings the thigh forward, `knee` bends the shin back, `out` spreads.
// Body angles elsewhere: positive pitch bends forward (or looks down), positive yaw turns to the figure's
// right, positive roll leans to its left.
inline void rightLeg(pl::Pose& p, float lift, float knee, float out = 0) {
    set(p, pl::HumanBone::UpperLegR, {-lift, 0, out});
    set(p, pl::HumanBone::LowerLegR, {knee, 0, 0});
}
inline void leftLeg(pl::Pose& p, float lift, float knee, float out = 0) {
    set(p, pl::HumanBone::UpperLegL, {-lift, 0, -out});
    set(p, pl::HumanBone::LowerLegL, {knee, 0, 0});
}

}  // namespace content::clipmath
