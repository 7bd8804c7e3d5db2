// Effortful humanoid clips: sports, work, anger and falling.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/clips/ClipMath.h"
#include "content/clips/ClipSets.h"

namespace content {
namespace {
using namespace clipmath;
using B = pl::HumanBone;

void angry(float ph, pl::Pose& p) {
    // Clipped at zero, so the right foot stamps in the first half of the loop and stays planted in
    // the second.
    const float stamp = std::max(0.f, wave(ph));
    set(p, B::Chest, {10, 0, 0});
    set(p, B::Head, {12, 8 * wave(ph, 2), 0});
    rightArm(p, 15, 25, 95 + 12 * wave(ph, 3));
    leftArm(p, 15, 25, 95 + 12 * wave(ph, 3, 0.5f));
    rightLeg(p, 25 * stamp, 35 * stamp);
}

void boxing(float ph, pl::Pose& p) {
    // The fourth power narrows the wave into a quick jab with a long guard: halfway up, 0.5
    // becomes 0.06. The opposite shifts put the left jab at the loop's start and the right one at
    // its middle.
    const float jabR = std::pow(wave01(ph, 1, -0.25f), 4.f);
    const float jabL = std::pow(wave01(ph, 1, 0.25f), 4.f);
    p.rootOffset = {0, -0.03f + 0.02f * wave(ph, 2), 0};
    set(p, B::Chest, {6, 12 * (jabR - jabL), 0});
    set(p, B::Head, {8, 0, 0});
    // In guard the upper arm is 60 degrees forward with the elbow at 125; at full jab they are 90
    // and 10, nearly straight and level.
    rightArm(p, 60 + 30 * jabR, 10, 125 - 115 * jabR, -15);
    leftArm(p, 60 + 30 * jabL, 10, 125 - 115 * jabL, -15);
    rightLeg(p, -8, 18, 6);
    leftLeg(p, 15, 18, 6);
}

void saw(float ph, pl::Pose& p) {
    const float stroke = wave(ph);
    set(p, B::Spine, {15, 0, 0});
    set(p, B::Chest, {15, 5 * stroke, 0});
    set(p, B::Head, {15, 0, 0});
    // Shoulder and elbow work together to push the hand out and draw it back: 75 and 20 degrees at
    // the front, 35 and 100 at the back.
    rightArm(p, 55 + 20 * stroke, 5, 60 - 40 * stroke);
    leftArm(p, 40, 20, 30);
    rightLeg(p, -10, 20, 8);
    leftLeg(p, 20, 25, 8);
}

void yell(float ph, pl::Pose& p) {
    const float shout = wave01(ph, 1, -0.25f);
    set(p, B::Chest, {-8 - 6 * shout, 0, 0});
    set(p, B::Head, {-10 - 6 * shout, 0, 0});
    rightArm(p, 100, 0, 140, -38 + 6 * shout);
    leftArm(p, 100, 0, 140, -38 + 6 * shout);
    p.rootOffset = {0, 0, -0.03f * shout};
}

void swim(float ph, pl::Pose& p) {
    // One whole turn per loop, so phase 1 ends on the pose of phase 0; the left arm runs half a
    // turn ahead.
    const float stroke = 360 * ph;
    // Face down, high enough that the strokes clear the floor.
    p.rootOffset = {0, -0.3f, 0};
    set(p, B::Pelvis, {90, 0, 8 * wave(ph)});
    set(p, B::Head, {-30, 25 * std::max(0.f, wave(ph)), 0});
    rightArm(p, stroke, 10, 20);
    leftArm(p, stroke + 180, 10, 20);
    rightLeg(p, 15 * wave(ph, 4), 15);
    leftLeg(p, -15 * wave(ph, 4), 15);
}

void hang(float ph, pl::Pose& p) {
    const float s = wave(ph);
    p.rootOffset = {0, 0.1f, 0};
    set(p, B::Pelvis, {-8 * s, 0, 0});
    rightArm(p, 175, 15, 10 + 5 * s);
    leftArm(p, 175, 15, 10 + 5 * s);
    set(p, B::Head, {-12, 0, 0});
    rightLeg(p, 15 * s, 20 + 10 * s);
    leftLeg(p, 12 * s, 25 + 10 * s);
}

void taunt(float ph, pl::Pose& p) {
    const float beckon = wave01(ph, 2);
    set(p, B::Chest, {-6, -10, 0});
    set(p, B::Head, {-8, 10, 8});
    rightArm(p, 80, 0, 30 + 70 * beckon, 10);
    leftArm(p, 10, 35, 100);
    rightLeg(p, 10, 5, 10);
    p.rootOffset = {0, 0, 0.02f * wave(ph)};
}

void dumble(float ph, pl::Pose& p) {
    set(p, B::Chest, {-3, 0, 0});
    // The curls alternate: at phase 0 the right elbow is at 20 degrees and the left at 135, at
    // phase 0.5 the reverse.
    rightArm(p, 10, 10, 20 + 115 * wave01(ph, 1, -0.25f));
    leftArm(p, 10, 10, 20 + 115 * wave01(ph, 1, 0.25f));
    set(p, B::Head, {0, 0, 3 * wave(ph)});
    rightLeg(p, 0, 5, 8);
    leftLeg(p, 0, 5, 8);
}

void golf(float ph, pl::Pose& p) {
    // The head turns back by 0.8 of this, so a chest swing of 65 degrees leaves the face about 13
    // off the front.
    const float swing = 65 * wave(ph);
    set(p, B::Spine, {15, 0, 0});
    set(p, B::Chest, {15, swing, 0});
    set(p, B::Head, {25, -0.8f * swing, 0});
    rightArm(p, 55 + 25 * std::abs(wave(ph)), 0, 10, -22);
    leftArm(p, 55 + 25 * std::abs(wave(ph)), 0, 10, -22);
    rightLeg(p, 5, 18, 10);
    leftLeg(p, 5, 18, 10);
}

void run(float ph, pl::Pose& p) {
    const float s = wave(ph);
    p.rootOffset = {0, 0.04f * wave01(ph, 2), 0};
    set(p, B::Chest, {10, 8 * s, 0});
    // Lift and knee are tied: a thigh 40 forward goes with a knee at 10, 40 back with 80. The left
    // leg takes the opposite sign, and each arm swings against the leg on its own side.
    rightLeg(p, 40 * s, 45 - 35 * s);
    leftLeg(p, -40 * s, 45 + 35 * s);
    rightArm(p, -40 * s, 8, 90);
    leftArm(p, 40 * s, 8, 90);
}

void fall(float ph, pl::Pose& p) {
    set(p, B::Pelvis, {-25, 0, 5 * wave(ph)});
    set(p, B::Head, {-20, 15 * wave(ph, 1, 0.25f), 0});
    // Raise and spread run a quarter cycle apart, so the arms circle instead of flapping. The left
    // arm is half a cycle off the right, and each leg kicks in time with the opposite arm.
    rightArm(p, 150 + 25 * wave(ph, 2), 40 + 20 * wave(ph, 2, 0.25f), 30);
    leftArm(p, 150 + 25 * wave(ph, 2, 0.5f), 40 + 20 * wave(ph, 2, 0.75f), 30);
    rightLeg(p, 30 + 20 * wave(ph, 2, 0.5f), 40);
    leftLeg(p, 30 + 20 * wave(ph, 2), 40);
}

// The names are the key: registration looks them up from its own ordered list and aborts if one is
// missing, so a rename must be made in both places. The order here is free.
constexpr std::array kActionClips{
    pl::Clip{"Angry", pl::RigKind::Humanoid, 1.2f, angry}, pl::Clip{"Boxing", pl::RigKind::Humanoid, 1.0f, boxing},
    pl::Clip{"Saw", pl::RigKind::Humanoid, 1.0f, saw},     pl::Clip{"Yell", pl::RigKind::Humanoid, 2.0f, yell},
    pl::Clip{"Swim", pl::RigKind::Humanoid, 2.0f, swim},   pl::Clip{"Hang", pl::RigKind::Humanoid, 2.5f, hang},
    pl::Clip{"Taunt", pl::RigKind::Humanoid, 1.5f, taunt}, pl::Clip{"Dumble", pl::RigKind::Humanoid, 2.0f, dumble},
    pl::Clip{"Golf", pl::RigKind::Humanoid, 3.0f, golf},   pl::Clip{"Run", pl::RigKind::Humanoid, 0.7f, run},
    pl::Clip{"Fall", pl::RigKind::Humanoid, 1.2f, fall},
};

}  // namespace

std::span<const pl::Clip> clipsets::action() { return kActionClips; }

}  // namespace content
