// Quiet humanoid clips: standing, sitting, lying, reading, looking out.
#include <array>

#include "content/clips/ClipMath.h"
#include "content/clips/ClipSets.h"

namespace content {
namespace {
using namespace clipmath;
using B = pl::HumanBone;

// The neck bends back 1.5 degrees for 2 of the chest, so the head barely nods. Rotations are
// assigned, not added: a clip that calls this must not set Chest or Neck afterwards, or the breath
// is lost.
void breathe(pl::Pose& p, float ph) {
    set(p, B::Chest, {2 * wave(ph), 0, 0});
    set(p, B::Neck, {-1.5f * wave(ph), 0, 0});
}

// Thighs level, shins hanging straight down. The root offset is assigned whole, so a seated clip
// that adds a bob after this must repeat the 0.45 drop.
void sitOnSeat(pl::Pose& p) {
    p.rootOffset = {0, -0.45f, -0.05f};
    rightLeg(p, 90, 90, 4);
    leftLeg(p, 90, 90, 4);
}

void idle(float ph, pl::Pose& p) {
    breathe(p, ph);
    set(p, B::Spine, {0, 0, 2 * wave(ph, 1, 0.25f)});
    set(p, B::Head, {0, 6 * wave(ph, 1, 0.25f), 0});
    rightArm(p, 4, 8 + 2 * wave(ph), 12 + 4 * wave(ph));
    leftArm(p, 4, 8 + 2 * wave(ph), 12 + 4 * wave(ph));
    p.rootOffset = {0, 0.01f * wave(ph, 2), 0};
}

void talking(float ph, pl::Pose& p) {
    breathe(p, ph);
    rightArm(p, 40 + 15 * wave(ph), 15, 70 + 20 * wave(ph, 2), -10);
    // The left arm moves less than the right and half a turn later, so the hands do not gesture in
    // unison.
    leftArm(p, 15 + 10 * wave(ph, 1, 0.5f), 10, 30 + 15 * wave(ph, 1, 0.5f));
    set(p, B::Head, {6 * wave(ph, 3), 10 * wave(ph), 4 * wave(ph, 1, 0.3f)});
    set(p, B::Spine, {0, 5 * wave(ph), 0});
}

void sitting(float ph, pl::Pose& p) {
    sitOnSeat(p);
    set(p, B::Spine, {-6, 0, 0});
    set(p, B::Chest, {2 * wave(ph), 4 * wave(ph, 1, 0.25f), 0});
    set(p, B::Head, {4, 12 * wave(ph, 1, 0.25f), 0});
    rightArm(p, 35, 6, 45 + 5 * wave(ph));
    leftArm(p, 35, 6, 45 + 5 * wave(ph));
}

void sittingClap(float ph, pl::Pose& p) {
    sitOnSeat(p);
    // Two claps per loop: the arms swing from 12 to 30 degrees inward, equally on both sides, so
    // the hands close in on the midline.
    const float clap = wave01(ph, 2);
    rightArm(p, 60, 0, 70, -12 - 18 * clap);
    leftArm(p, 60, 0, 70, -12 - 18 * clap);
    set(p, B::Chest, {4 * clap, 0, 0});
    set(p, B::Head, {-6 + 6 * clap, 0, 5 * wave(ph)});
}

void book(float ph, pl::Pose& p) {
    breathe(p, ph);
    // Squaring the wave shortens the right hand's move: it peaks at phase 0.55, where the elbow
    // reaches 100, and at half height adds under 4 degrees.
    rightArm(p, 45, 0, 85 + 15 * wave01(ph, 1, 0.7f) * wave01(ph, 1, 0.7f), -18);
    leftArm(p, 45, 0, 85, -18);
    set(p, B::Head, {25, 8 * wave(ph, 2), 0});
    set(p, B::Spine, {6, 0, 0});
}

void laying(float ph, pl::Pose& p) {
    // On the back, hands folded on the belly, chin tucked so the big head rests on the floor.
    p.rootOffset = {0, -0.76f, 0};
    set(p, B::Pelvis, {-90, 0, 0});
    set(p, B::Chest, {-3 * wave(ph), 0, 0});
    set(p, B::Head, {25, 10 * wave(ph, 1, 0.25f), 0});
    rightArm(p, 30 + 3 * wave(ph), 8, 100, -20);
    leftArm(p, 30 + 3 * wave(ph), 8, 100, -20);
    rightLeg(p, 40, 85);
    leftLeg(p, 8 + 6 * wave(ph), 5, 6);
}

void kiss(float ph, pl::Pose& p) {
    const float blow = wave01(ph, 1, -0.25f);
    set(p, B::Chest, {8 + 4 * blow, 0, 0});
    set(p, B::Head, {-4 * blow, 0, 10});
    // Starts with the hand drawn in, elbow at 135 degrees; by mid-loop the elbow has opened to 55
    // and the upper arm has dropped from 95 to 60.
    rightArm(p, 95 - 35 * blow, 0, 135 - 80 * blow, -25 + 20 * blow);
    leftArm(p, 10, 30, 95);
    leftLeg(p, 0, 25 + 10 * blow);
    p.rootOffset = {0, 0, 0.03f * blow};
}

void hold(float ph, pl::Pose& p) {
    set(p, B::Spine, {-8, 0, 0});
    set(p, B::Chest, {-2 * wave(ph), 0, 0});
    rightArm(p, 70, 0, 40 + 5 * wave(ph), -14);
    leftArm(p, 70, 0, 40 + 5 * wave(ph), -14);
    rightLeg(p, 6, 12);
    leftLeg(p, 6, 12);
    // Stays below zero, from -0.035 to -0.005, so the body does not rise above standing height
    // while the knees are bent.
    p.rootOffset = {0, -0.02f + 0.015f * wave(ph), 0};
}

void teleScope(float ph, pl::Pose& p) {
    // Chest and head share one sine, so they turn the same way together, by 10 and 25 degrees,
    // while the arms keep fixed angles.
    const float scan = wave(ph);
    set(p, B::Chest, {0, 10 * scan, 0});
    set(p, B::Head, {-4, 25 * scan, 0});
    rightArm(p, 100, 10, 125, -25);
    leftArm(p, 85, 0, 75, -32);
    rightLeg(p, 0, 0, 6);
    leftLeg(p, 0, 0, 6);
}

void aim(float ph, pl::Pose& p) {
    set(p, B::Chest, {4, 3 * wave(ph), 0});
    set(p, B::Head, {6, 0, 3 * wave(ph, 1, 0.25f)});
    rightArm(p, 88, 0, 8, -16);
    leftArm(p, 88, 0, 12, -16);
    rightLeg(p, -10, 8, 8);
    leftLeg(p, 14, 10, 8);
}

constexpr std::array kCalmClips{
    pl::Clip{"Idle", pl::RigKind::Humanoid, 3.0f, idle},
    pl::Clip{"Talking", pl::RigKind::Humanoid, 2.4f, talking},
    pl::Clip{"Sitting", pl::RigKind::Humanoid, 4.0f, sitting},
    pl::Clip{"SittingClap", pl::RigKind::Humanoid, 1.2f, sittingClap},
    pl::Clip{"Book", pl::RigKind::Humanoid, 4.0f, book},
    pl::Clip{"Laying", pl::RigKind::Humanoid, 5.0f, laying},
    pl::Clip{"Kiss", pl::RigKind::Humanoid, 2.0f, kiss},
    pl::Clip{"Hold", pl::RigKind::Humanoid, 3.0f, hold},
    pl::Clip{"TeleScope", pl::RigKind::Humanoid, 4.0f, teleScope},
    pl::Clip{"Aim", pl::RigKind::Humanoid, 2.0f, aim},
};

}  // namespace

// The array has static storage, so the returned span stays valid for the whole run.
std::span<const pl::Clip> clipsets::calm() { return kCalmClips; }

}  // namespace content
