// Clips of the one-arm rig: the cocked, trembling fist while aiming and the straight arm of the punch.
#include <array>

#include "content/clips/ClipMath.h"
#include "content/clips/ClipSets.h"

namespace content {
namespace {
using namespace clipmath;
using A = pl::ArmBone;

void readyToPunch(float ph, pl::Pose& p) {
    set(p, A::UpperArm, {18 + 2 * wave(ph, 2), -12, 0});
    set(p, A::Forearm, {-55 + 3 * wave(ph, 2, 0.25f), 0, 0});
    set(p, A::Fist, {-20, 0, 4 * wave(ph)});
}

// The stretch tweens the arm's length, so the punch holds the bones on their rest line.
void stopAnim(float, pl::Pose& p) { p = pl::Pose(); }

// StopAnim first: a fresh arm holds still.
constexpr std::array kClips{
    pl::Clip{"StopAnim", pl::RigKind::Arm, 1.0f, stopAnim},
    pl::Clip{"ReadyToPunch", pl::RigKind::Arm, 0.5f, readyToPunch},
};

}  // namespace

std::span<const pl::Clip> clipsets::arm() { return kClips; }

}  // namespace content
