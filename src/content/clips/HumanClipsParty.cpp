// Lively humanoid clips: dances, cheers and celebrations.
#include <algorithm>
#include <array>

#include "content/clips/ClipMath.h"
#include "content/clips/ClipSets.h"

namespace content {
namespace {
using namespace clipmath;
using B = pl::HumanBone;

void circle(float ph, pl::Pose& p) {
    // Two waves a quarter turn apart: the root travels a circle of radius 0.05 while the pelvis
    // tilts round with it, and the chest takes the opposite tilt to keep the upper body upright.
    const float s = wave(ph), c = wave(ph, 1, 0.25f);
    set(p, B::Pelvis, {6 * s, 0, 6 * c});
    set(p, B::Chest, {-6 * s, 0, -6 * c});
    rightArm(p, 20 * c, 80 + 20 * s, 10);
    leftArm(p, -20 * c, 80 + 20 * s, 10);
    p.rootOffset = {0.05f * c, 0, 0.05f * s};
}

void cheer(float ph, pl::Pose& p) {
    // Starts in a crouch, root 0.04 down with knees at 40 degrees, and at mid-loop is 0.08 up with
    // straight legs. The knee bends twice the thigh's lift, which keeps the feet about under the
    // hips.
    const float up = wave01(ph, 1, -0.25f);
    p.rootOffset = {0, 0.12f * up - 0.04f, 0};
    rightArm(p, 150 + 20 * up, 30, 40 - 35 * up);
    leftArm(p, 150 + 20 * up, 30, 40 - 35 * up);
    rightLeg(p, 20 - 20 * up, 40 - 40 * up);
    leftLeg(p, 20 - 20 * up, 40 - 40 * up);
    set(p, B::Head, {-15 * up, 0, 0});
}

void dance(float ph, pl::Pose& p) {
    const float s = wave(ph);
    p.rootOffset = {0.07f * s, 0.02f * wave(ph, 2), 0};
    set(p, B::Pelvis, {0, 0, -8 * s});
    set(p, B::Chest, {0, 12 * s, 10 * s});
    set(p, B::Head, {6 * wave(ph, 2), 0, -6 * s});
    rightArm(p, 90 + 45 * s, 40, 70);
    leftArm(p, 90 - 45 * s, 40, 70);
    // One leg lifts at a time, the right while the sway is negative and the left while it is
    // positive, so the other foot stays planted.
    rightLeg(p, 25 * std::max(0.f, -s), 40 * std::max(0.f, -s), 8);
    leftLeg(p, 25 * std::max(0.f, s), 40 * std::max(0.f, s), 8);
}

void bootyDance(float ph, pl::Pose& p) {
    // Pelvis and chest roll against each other, by 12 and 10 degrees, twice per loop, so the shake
    // stays in the hips.
    const float shake = wave(ph, 2);
    p.rootOffset = {0, -0.14f, -0.04f};
    set(p, B::Pelvis, {30, 8 * wave(ph), 12 * shake});
    set(p, B::Chest, {15, 0, -10 * shake});
    set(p, B::Head, {-30, 0, 0});
    rightLeg(p, 20, 50, 14);
    leftLeg(p, 20, 50, 14);
    rightArm(p, 55, 10, 15);
    leftArm(p, 55, 10, 15);
}

// Phase steps of 0.15 from bone to bone send the bend up the spine, and the alternating signs
// curve neighbours opposite ways; the arms carry it on at 0.6.
void snakeDance(float ph, pl::Pose& p) {
    set(p, B::Pelvis, {0, 0, 10 * wave(ph)});
    set(p, B::Spine, {0, 0, -14 * wave(ph, 1, 0.15f)});
    set(p, B::Chest, {0, 0, 14 * wave(ph, 1, 0.3f)});
    set(p, B::Neck, {0, 0, -10 * wave(ph, 1, 0.45f)});
    rightArm(p, 165, 12, 30 + 10 * wave(ph, 1, 0.6f), -8);
    leftArm(p, 165, 12, 30 + 10 * wave(ph, 1, 0.6f), -8);
    rightLeg(p, 10, 20 + 15 * wave(ph));
    leftLeg(p, 10, 20 - 15 * wave(ph));
}

void excited(float ph, pl::Pose& p) {
    // The legs tuck with the hop, knees at 20 degrees at its top, and are straight again at the
    // loop's ends, when the root is back at its rest height.
    const float hop = wave01(ph, 1, -0.25f);
    p.rootOffset = {0, 0.06f * hop, 0};
    rightArm(p, 60, 20, 110 + 15 * wave(ph, 2));
    leftArm(p, 60, 20, 110 + 15 * wave(ph, 2, 0.5f));
    set(p, B::Head, {8 * wave(ph, 2), 0, 0});
    rightLeg(p, 10 * hop, 20 * hop);
    leftLeg(p, 10 * hop, 20 * hop);
}

void fun(float ph, pl::Pose& p) {
    const float flap = wave01(ph, 2);
    rightArm(p, 20, 30 + 35 * flap, 125);
    leftArm(p, 20, 30 + 35 * flap, 125);
    set(p, B::Head, {0, 0, 14 * wave(ph)});
    set(p, B::Pelvis, {0, 15 * wave(ph), 0});
    rightLeg(p, 15 * std::max(0.f, wave(ph)), 30 * std::max(0.f, wave(ph)));
    leftLeg(p, 15 * std::max(0.f, -wave(ph)), 30 * std::max(0.f, -wave(ph)));
    p.rootOffset = {0, 0.03f * wave(ph, 2), 0};
}

void handsup(float ph, pl::Pose& p) {
    // Added to one arm and taken from the other, so they tremble against each other. Five whole
    // cycles still close the loop without a jump.
    const float shiver = wave(ph, 5);
    rightArm(p, 168 + 2 * shiver, 25, 35);
    leftArm(p, 168 - 2 * shiver, 25, 35);
    set(p, B::Head, {-5 + 4 * wave(ph), 6 * wave(ph, 1, 0.25f), 0});
    set(p, B::Chest, {-4, 0, 0});
}

void goal(float ph, pl::Pose& p) {
    // The right shoulder holds 150 degrees while the elbow opens from 90 to 30, so the raised fist
    // pumps upward as the root rises.
    const float pump = wave01(ph, 2);
    set(p, B::Chest, {-12, 0, 0});
    set(p, B::Head, {-18, 0, 0});
    rightArm(p, 150, 25, 90 - 60 * pump);
    leftArm(p, 40, 45, 95);
    rightLeg(p, 0, 10, 10);
    leftLeg(p, 0, 10, 10);
    p.rootOffset = {0, 0.05f * pump, 0};
}

constexpr std::array kPartyClips{
    pl::Clip{"Circle", pl::RigKind::Humanoid, 2.0f, circle},
    pl::Clip{"Cheer", pl::RigKind::Humanoid, 1.0f, cheer},
    pl::Clip{"Dance", pl::RigKind::Humanoid, 1.6f, dance},
    pl::Clip{"BootyDance", pl::RigKind::Humanoid, 0.8f, bootyDance},
    pl::Clip{"SnakeDance", pl::RigKind::Humanoid, 2.0f, snakeDance},
    pl::Clip{"Excited", pl::RigKind::Humanoid, 0.6f, excited},
    pl::Clip{"Fun", pl::RigKind::Humanoid, 1.2f, fun},
    pl::Clip{"Handsup", pl::RigKind::Humanoid, 2.0f, handsup},
    pl::Clip{"Goal", pl::RigKind::Humanoid, 1.5f, goal},
};

}  // namespace

std::span<const pl::Clip> clipsets::party() { return kPartyClips; }

}  // namespace content
